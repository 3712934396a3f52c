// The user filter and quick backdrop windows on the offscreen platform:
// opened by their keys' commands above the main window, a click in a list
// or a bar's move renders into the preview window, a matrix cell typed in
// the grid reaches the model, and a preset added shows in the preset list.
#include <gtest/gtest.h>

#include <QAction>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include "editor/KromaF.h"
#include "editor/windows/ToolWindow.h"
#include "editor/windows/ToolWindows.h"
#include "ui/MainWindow.h"
#include "ui/ToolWindowView.h"
#include "UiTestSupport.h"

namespace kroma {
namespace {

using QuickWindowsViewTest = TUiTest;

QTreeWidgetItem* ItemNamed(QTreeWidget* tree, const QString& text) {
  const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
  return found.isEmpty() ? nullptr : found.front();
}

void ClickItem(QTreeWidget* tree, QTreeWidgetItem* item) {
  tree->scrollToItem(item);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
}

TEST_F(QuickWindowsViewTest, UserFiltersRenderIntoThePreview) {
  TMainWindow window(TAppPaths{.AppFolder = folder_}, &prompts_);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.Editor().Image().Fill(RGB(250, 37, 100));
  window.CommandAction("Filter2Click")->trigger();
  TToolWindowView* view = window.ToolWindowView("TKromaFLF");
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isVisible());
  EXPECT_TRUE(view->windowFlags() & Qt::WindowStaysOnTopHint);

  auto* list = qobject_cast<QTreeWidget*>(view->ControlWidget("QFList"));
  ASSERT_NE(list, nullptr);
  ClickItem(list, ItemNamed(list, "Add"));
  TToolWindow& preview = window.Editor().Windows().Get("TQuickPreviewF");
  QTRY_COMPARE(preview.Picture("Image1").Empty(), false);
  EXPECT_EQ(preview.Picture("Image1").GetPixel(5, 5), RGB(240, 32, 116));
  EXPECT_TRUE(window.ToolWindowView("TQuickPreviewF")->isVisible());

  // A cell typed in the grid reaches the matrix.
  auto* grid = qobject_cast<QTableWidget*>(view->ControlWidget("matrix"));
  ASSERT_NE(grid, nullptr);
  grid->item(2, 2)->setText("9");
  EXPECT_EQ(window.Editor().Windows().Get("TKromaFLF").Get("matrix").ToString().substr(24, 1), "9");

  // A preset added shows in the list.
  prompts_.Answer("nine");
  window.Editor().Windows().Get("TKromaFLF").Click("Add1");
  auto* presets = qobject_cast<QTreeWidget*>(view->ControlWidget("FilterPresets"));
  ASSERT_NE(presets, nullptr);
  EXPECT_NE(ItemNamed(presets, "nine"), nullptr);
}

TEST_F(QuickWindowsViewTest, BackdropBarsRenderIntoThePreview) {
  TMainWindow window(TAppPaths{.AppFolder = folder_}, &prompts_);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.CommandAction("SetUser1Click")->trigger();
  TToolWindowView* view = window.ToolWindowView("TKromaQBF");
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isVisible());
  auto* bar = qobject_cast<QScrollBar*>(view->ControlWidget("trkred"));
  ASSERT_NE(bar, nullptr);
  bar->setValue(128);
  TToolWindow& preview = window.Editor().Windows().Get("TQuickPreviewF");
  QTRY_COMPARE(preview.Picture("Image1").Empty(), false);
  // Prod in every byte, the red bar's 128 in byte 0 (blue).
  QTRY_COMPARE(preview.Picture("Image1").GetPixel(30, 10), RGB(45, 45, 45 + 128));
  EXPECT_EQ(preview.Picture("Image1").Width(), window.Editor().Image().Width());
}

}  // namespace
}  // namespace kroma
