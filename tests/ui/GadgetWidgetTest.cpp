// A label gadget in the window: shown from the Gadgets menu, dragged over
// the image with the mouse, painted into it by a double click, and its
// popup menu built from the Labelpop rows.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>

#include "core/Bitmap.h"
#include "editor/KromaF.h"
#include "editor/gadgets/Gadget.h"
#include "ui/GadgetWidgets.h"
#include "ui/MainWindow.h"
#include "UiTestSupport.h"

namespace kroma {
namespace {

using GadgetWidgetTest = TUiTest;

void Send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &event);
}

TEST_F(GadgetWidgetTest, ShowDragAndPaintALabel) {
  TMainWindow window(TAppPaths{.AppFolder = folder_}, &prompts_);
  window.resize(800, 600);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* widget = window.findChild<TGadgetWidget*>("GadLabel1");
  ASSERT_NE(widget, nullptr);
  EXPECT_FALSE(widget->isVisible());
  window.CommandAction("Gadlab1Click")->trigger();
  EXPECT_TRUE(widget->isVisible());
  TGadget& label = window.Editor().Gadgets().Get("GadLabel1");
  EXPECT_EQ(widget->size(), QSize(label.Width(), label.Height()));
  EXPECT_FALSE(LabelImage(label).isNull());

  Send(widget, QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
  Send(widget, QEvent::MouseMove, {43, 23}, Qt::NoButton, Qt::LeftButton);
  Send(widget, QEvent::MouseButtonRelease, {43, 23}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(label.Left, 16 + 40);
  EXPECT_EQ(label.Top, 16 + 20);

  const TBitmap before = window.Editor().Image();
  Send(widget, QEvent::MouseButtonDblClick, {3, 3}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_FALSE(SameImage(window.Editor().Image(), before));

  auto* menu = window.findChild<QMenu*>("@Labelpop");
  ASSERT_NE(menu, nullptr);
  bool hasPaint = false;
  for (QAction* a : menu->actions()) hasPaint = hasPaint || a->objectName() == "PaintLines1Click";
  EXPECT_TRUE(hasPaint);
}

TEST_F(GadgetWidgetTest, SmartShapeShowsOnlyItsFigureAndSizesFromItsCorner) {
  TMainWindow window(TAppPaths{.AppFolder = folder_}, &prompts_);
  window.resize(800, 600);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* widget = window.findChild<TGadgetWidget*>("GadSmart1");
  ASSERT_NE(widget, nullptr);
  window.CommandAction("GadSmart11Click")->trigger();
  ASSERT_TRUE(widget->isVisible());
  TGadget& shape = window.Editor().Gadgets().Get("GadSmart1");
  shape.Set("Shape", Variant(std::string("kstCircle")));
  const QImage look = widget->grab().toImage();
  // The circle's middle is drawn (white fill); outside the circle the widget is see-through.
  EXPECT_EQ(look.pixel(32, 32), qRgb(255, 255, 255));
  EXPECT_EQ(qAlpha(look.pixel(1, 1)), 0);
  EXPECT_EQ(qAlpha(look.pixel(32, 0)), 255);  // the outline's top

  Send(widget, QEvent::MouseButtonPress, {60, 60}, Qt::LeftButton, Qt::LeftButton);
  Send(widget, QEvent::MouseMove, {100, 80}, Qt::NoButton, Qt::LeftButton);
  Send(widget, QEvent::MouseButtonRelease, {100, 80}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(shape.Width(), 105);
  EXPECT_EQ(shape.Height(), 85);
  EXPECT_EQ(widget->size(), QSize(105, 85));

  auto* menu = window.findChild<QMenu*>("@kelShapeController1");
  ASSERT_NE(menu, nullptr);
  QStringList items;
  for (QAction* a : menu->actions())
    if (!a->isSeparator()) items << a->objectName();
  EXPECT_EQ(items, QStringList({"OutlinedText1Click", "SizeToDrawing1Click", "PaintSmart1Click"}));
}

}  // namespace
}  // namespace kroma
