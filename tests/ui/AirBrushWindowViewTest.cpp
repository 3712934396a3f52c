// The airbrush's settings window on the offscreen platform: the AirBrush
// command opens it above the main window, its spin boxes refuse what the
// airbrush would not take, and it comes back where it was left.
#include <gtest/gtest.h>

#include <QAction>
#include <QSpinBox>
#include <QTest>
#include <memory>

#include "core/IniFile.h"
#include "editor/KromaF.h"
#include "ui/MainWindow.h"
#include "ui/ToolWindowView.h"
#include "UiTestSupport.h"

namespace kroma {
namespace {

using AirBrushWindowViewTest = TUiTest;

TEST_F(AirBrushWindowViewTest, OpensWithTheToolKeepsItsRangesAndItsPlace) {
  QRect placed;
  {
    TMainWindow window(TAppPaths{.AppFolder = folder_}, &prompts_);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.CommandAction("AirBrush1Click")->trigger();
    TToolWindowView* view = window.ToolWindowView("TToolAirBrushF");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(view->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(view->windowTitle(), "AirBrush");
    auto* size = qobject_cast<QSpinBox*>(view->ControlWidget("spsize"));
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->maximum(), 200);
    size->setValue(250);  // as typed: the box keeps to its range
    EXPECT_EQ(window.Editor().oxAirBrush1.Size(), 200);
    view->setGeometry(140, 160, 230, 310);
    placed = view->geometry();
    // Choosing another tool closes it.
    window.CommandAction("Spray1Click")->trigger();
    EXPECT_FALSE(view->isVisible());
  }
  const TIniFile ini = TIniFile::Load(folder_ + "/kroma.ini");
  EXPECT_EQ(ini.ReadString("ToolAirBrushF", "State", "?"), "0");
  EXPECT_EQ(ini.ReadInteger("ToolAirBrushF", "Width", 0), placed.width());
  EXPECT_EQ(ini.ReadInteger("ToolAirBrushF", "Left", 0), placed.x());

  TMainWindow again(TAppPaths{.AppFolder = folder_}, &prompts_);
  again.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
  again.CommandAction("AirBrush1Click")->trigger();
  EXPECT_EQ(again.ToolWindowView("TToolAirBrushF")->geometry(), placed);
}

}  // namespace
}  // namespace kroma
