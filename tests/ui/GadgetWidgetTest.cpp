// Gadgets in the window: a label shown from the Gadgets menu, dragged over
// the image with the mouse, painted into it by a double click, and its
// popup menu built from the Labelpop rows; a smart shape's look and
// corner; a gradient text dragged half out of view and painted whole.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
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

// Builds a mouse event with its local and global positions and delivers it synchronously. `button`
// is the button that changed and `buttons` is the set held down after the event.
void Send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &event);
}

TEST_F(GadgetWidgetTest, ShowDragAndPaintALabel) {
  TMainWindow window(TAppPaths{.AppFolder = folder_}, &prompts_);
  window.resize(800, 600);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // The label's widget exists from the start but stays hidden until the Gadgets menu command shows
  // it.
  auto* widget = window.findChild<TGadgetWidget*>("GadLabel1");
  ASSERT_NE(widget, nullptr);
  EXPECT_FALSE(widget->isVisible());
  window.CommandAction("Gadlab1Click")->trigger();
  EXPECT_TRUE(widget->isVisible());
  TGadget& label = window.Editor().Gadgets().Get("GadLabel1");
  // The widget takes the gadget's own width and height.
  EXPECT_EQ(widget->size(), QSize(label.Width(), label.Height()));
  EXPECT_FALSE(LabelImage(label).isNull());

  // The drag moves the pointer by (40, 20), and the label's position moves by the same amount from
  // 16, 16.
  Send(widget, QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
  Send(widget, QEvent::MouseMove, {43, 23}, Qt::NoButton, Qt::LeftButton);
  Send(widget, QEvent::MouseButtonRelease, {43, 23}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(label.Left, 16 + 40);
  EXPECT_EQ(label.Top, 16 + 20);

  const TBitmap before = window.Editor().Image();
  // A double click paints the label into the image, so the image no longer matches its copy.
  Send(widget, QEvent::MouseButtonDblClick, {3, 3}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_FALSE(SameImage(window.Editor().Image(), before));

  // The popup menu is found by the object name "@Labelpop", and it must include the
  // PaintLines1Click command.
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
  // The shape is set to a circle before grabbing, so the pixels checked below are the circle's.
  shape.Set("Shape", Variant(std::string("kstCircle")));
  const QImage look = widget->grab().toImage();
  // The circle's middle is drawn (white fill); outside the circle the widget is see-through.
  EXPECT_EQ(look.pixel(32, 32), qRgb(255, 255, 255));
  EXPECT_EQ(qAlpha(look.pixel(1, 1)), 0);
  EXPECT_EQ(qAlpha(look.pixel(32, 0)), 255);  // the outline's top

  // A press at (60, 60), near the bottom-right corner, followed by a move of (40, 20) resizes the
  // shape instead of moving it, and the widget follows the new size.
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

TEST_F(GadgetWidgetTest, AGadgetHalfOutOfViewPaintsWhole) {
  TMainWindow window(TAppPaths{.AppFolder = folder_}, &prompts_);
  window.resize(640, 480);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // The answers are queued in the order that New asks for them: height first, then width.
  prompts_.Answer("900");   // height
  prompts_.Answer("1400");  // width
  window.CommandAction("New1Click")->trigger();
  ASSERT_EQ(window.Editor().Image().Width(), 1400);
  window.CommandAction("GradText11Click")->trigger();
  auto* widget = window.findChild<TGadgetWidget*>("GradText1");
  ASSERT_TRUE(widget && widget->isVisible());
  TGadget& text = window.Editor().Gadgets().Get("GradText1");

  // Dragged by its middle to the right.
  const int left = text.Left, top = text.Top;
  // The drag offset of (500, 300) moves the gadget by exactly that much.
  Send(widget, QEvent::MouseButtonPress, {20, 10}, Qt::LeftButton, Qt::LeftButton);
  Send(widget, QEvent::MouseMove, {520, 310}, Qt::NoButton, Qt::LeftButton);
  Send(widget, QEvent::MouseButtonRelease, {520, 310}, Qt::LeftButton, Qt::NoButton);
  ASSERT_EQ(text.Left, left + 500);
  ASSERT_EQ(text.Top, top + 300);

  // Scrolled until its left half lies left of the view.
  auto* box = window.findChild<QScrollArea*>("ScrollBox1");
  ASSERT_NE(box, nullptr);
  // Scrolling to Left + Width / 2 puts the gadget's middle at the view's left edge. Scrolling to
  // Top - 20 keeps it 20 pixels below the view's top. processEvents lets the widgets move to their
  // new places.
  box->horizontalScrollBar()->setValue(text.Left + text.Width() / 2);
  box->verticalScrollBar()->setValue(text.Top - 20);
  QCoreApplication::processEvents();
  const QPoint shown = widget->mapTo(box->viewport(), QPoint(0, 0));
  ASSERT_LT(shown.x(), 0) << "the gadget is half out of view";
  ASSERT_GT(shown.x() + text.Width(), 0);

  // The menu is opened on the part in view, and Paint draws all of it.
  Send(widget, QEvent::MouseButtonPress, {text.Width() - 12, 5}, Qt::RightButton, Qt::RightButton);
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  window.CommandAction("GradPaint1Click")->trigger();
  // PaintLook draws a reference picture of the gadget. Every non-white pixel of it must appear in
  // the image at the gadget's offset, and more than 20 of them must lie in the left half, the part
  // that was out of view.
  TBitmap look(text.Width(), text.Height());
  ASSERT_TRUE(text.PaintLook(look.Canvas(), false));
  const TBitmap& image = window.Editor().Image();
  int leftHalf = 0;
  for (int y = 0; y < look.Height(); ++y)
    for (int x = 0; x < look.Width(); ++x) {
      if (look.GetPixel(x, y) == clWhite) continue;
      ASSERT_EQ(image.GetPixel(text.Left + x, text.Top + y), look.GetPixel(x, y)) << x << ", " << y;
      leftHalf += x < look.Width() / 2;
    }
  EXPECT_GT(leftHalf, 20);
}

}  // namespace
}  // namespace kroma
