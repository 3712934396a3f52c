// Record in the script window: a short session in the main window (tools
// chosen and dragged with the mouse, the colour list, commands, a prompt
// answered and one cancelled, a tool window, a range frame dragged, Undo
// and Redo) is written as
// app calls; replayed by a batch run and by the script window of a fresh
// window, it gives the same pixels.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <QPlainTextEdit>
#include <sstream>

#include "core/Bitmap.h"
#include "core/BmpCodec.h"
#include "editor/KromaF.h"
#include "editor/windows/ToolWindow.h"
#include "editor/windows/ToolWindows.h"
#include "script/BatchRun.h"
#include "ui/CodeEditor.h"
#include "ui/ColorListWidget.h"
#include "ui/ImageWidget.h"
#include "ui/MainWindow.h"
#include "ui/ScriptWindow.h"
#include "UiTestSupport.h"

namespace kroma {
namespace {

// Pixels that differ; -1 for another size.
long DifferingPixels(const TBitmap& a, const TBitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return -1;
  long n = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) n += a.GetPixel(x, y) != b.GetPixel(x, y);
  return n;
}

class RecordingTest : public TUiTest {
 protected:
  std::unique_ptr<TMainWindow> NewWindow() {
    std::unique_ptr<TMainWindow> w;
    EXPECT_TRUE(ShowMainWindow(w));
    return w;
  }
  static void Trigger(TMainWindow& w, const char* id) {
    QAction* action = w.findChild<QAction*>(id);
    ASSERT_NE(action, nullptr) << id;
    action->trigger();
  }
  // A mouse event as Qt delivers it, with the buttons held after it.
  static void Send(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
                   Qt::KeyboardModifiers keys = Qt::NoModifier) {
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held, keys);
    QApplication::sendEvent(target, &event);
  }
  static void Drag(QWidget* image, std::initializer_list<QPoint> points) {
    auto p = points.begin();
    Send(image, QEvent::MouseButtonPress, *p, Qt::LeftButton, Qt::LeftButton);
    for (++p; p != points.end(); ++p) Send(image, QEvent::MouseMove, *p, Qt::NoButton, Qt::LeftButton);
    Send(image, QEvent::MouseButtonRelease, *(points.end() - 1), Qt::LeftButton, Qt::NoButton);
  }
};

TEST_F(RecordingTest, SessionReplaysToTheSamePixelsInBatchAndInTheWindow) {
  auto window = NewWindow();
  TScriptWindow& script = window->ScriptWindow();
  script.Action("cmdScriptRecord")->trigger();
  ASSERT_TRUE(script.Recording());
  EXPECT_FALSE(script.Action("cmdScriptRun")->isEnabled());

  QWidget* image = &window->ImageWidget();
  auto* colors = window->findChild<QWidget*>("colorlist");
  ASSERT_NE(colors, nullptr);
  Trigger(*window, "Rectangle1Click");
  Drag(image, {{20, 20}, {60, 50}, {120, 90}});
  // Shift-click on the fifth colour: the pen takes it.
  const QPoint fifth(8, 4 * TColorListWidget::kItemHeight + 5);
  Send(colors, QEvent::MouseButtonPress, fifth, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
  Send(colors, QEvent::MouseButtonRelease, fifth, Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
  prompts_.Answer("7");
  Trigger(*window, "OtherSize1Click");
  Trigger(*window, "Freehand1Click");
  Drag(image, {{30, 150}, {80, 170}, {140, 130}, {200, 180}});
  prompts_.Answer(std::nullopt);
  Trigger(*window, "SpiralsOther1Click");
  Trigger(*window, "Invert1Click");
  Trigger(*window, "EffectsPanel1Click");
  TToolWindow& effects = window->Editor().Windows().Get("TKromaEffectsF");
  effects.Set("ETree", Variant("Mosaic"));
  effects.Set("EBar", Variant(12));
  window->Editor().Windows().Get("TQuickPreviewF").Click("btnUse");
  Trigger(*window, "Ellipse1Click");
  Drag(image, {{100, 100}, {180, 200}});
  // A range chosen with the mouse, its frame dragged by the middle, and
  // the range inverted.
  Trigger(*window, "ToolButton2Click");
  Drag(image, {{40, 40}, {140, 120}});
  QWidget* frame = window->findChild<QWidget*>("selector");
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(frame->isVisible());
  const QPoint middle(frame->width() / 2, frame->height() / 2);
  Send(frame, QEvent::MouseButtonPress, middle, Qt::LeftButton, Qt::LeftButton);
  Send(frame, QEvent::MouseMove, middle + QPoint(25, 30), Qt::NoButton, Qt::LeftButton);
  Send(frame, QEvent::MouseButtonRelease, middle + QPoint(25, 30), Qt::LeftButton, Qt::NoButton);
  Trigger(*window, "Invert2Click");
  Trigger(*window, "goUndoClick");
  Trigger(*window, "goRedoClick");
  script.Action("cmdScriptStop")->trigger();
  ASSERT_FALSE(script.Recording());

  const std::string recorded = script.Editor().toPlainText().toStdString();
  for (const char* call : {"app.seed(", "app.command(\"Rectangle1Click\");", "app.press(20, 20, \"left\", \"\");",
                           "app.colorList(4, \"shift\");", "app.answer(\"7\");\napp.command(\"OtherSize1Click\");",
                           "app.cancel();\napp.command(\"SpiralsOther1Click\");",
                           "app.window(\"TKromaEffectsF\").set(\"EBar\", 12);",
                           "app.window(\"TQuickPreviewF\").click(\"btnUse\");", "app.rangeFrame(\"up\");",
                           "app.command(\"goRedoClick\");"})
    EXPECT_NE(recorded.find(call), std::string::npos) << call << "\n" << recorded;
  // Opening the effects window set its controls: that is part of the command.
  EXPECT_EQ(recorded.find("set(\"ETree\", \"Mosaic\")"), recorded.rfind("set(\"ETree\""));
  const TBitmap session = window->Editor().Image();

  // A batch run of the recording.
  const std::string replay = folder_ + "/replay.js", saved = folder_ + "/replayed.bmp";
  std::ofstream(replay) << recorded << "app.save(\"" << saved << "\");\n";
  std::ostringstream out, err;
  ASSERT_EQ(RunBatch({.ScriptPath = replay, .AppFolder = folder_}, out, err), 0) << err.str();
  TBitmap batch;
  LoadBmpFile(saved, batch);
  EXPECT_EQ(DifferingPixels(batch, session), 0) << "the batch replay differs";

  // The recording run in the script window of a fresh window.
  window.reset();
  auto again = NewWindow();
  TScriptWindow& second = again->ScriptWindow();
  second.Editor().setPlainText(QString::fromStdString(recorded));
  second.Action("cmdScriptRun")->trigger();
  QTRY_VERIFY_WITH_TIMEOUT(!second.Running(), 30000);
  EXPECT_EQ(DifferingPixels(again->Editor().Image(), session), 0) << "the replay in the window differs";
  EXPECT_EQ(second.Output().toPlainText(), "");
}

}  // namespace
}  // namespace kroma
