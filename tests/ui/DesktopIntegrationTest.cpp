// The window as a desktop program: the help window opens from Help >
// Contents and F1 in a tool window, and searches; an image file dropped
// on the window opens; a long command shows its progress and a cancel
// puts the image back.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QToolButton>
#include <QProgressDialog>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <fstream>

#include "core/Bitmap.h"
#include "core/BmpCodec.h"
#include "core/Canvas.h"
#include "editor/KromaF.h"
#include "ui/HelpWindow.h"
#include "ui/MainWindow.h"
#include "ui/ProgressMonitor.h"
#include "ui/ToolWindowView.h"
#include "UiTestSupport.h"

namespace kroma {
namespace {

// Shows the main window before each test and destroys it before the base fixture's teardown.
class DesktopIntegrationTest : public TUiTest {
 protected:
  void SetUp() override {
    TUiTest::SetUp();
    ASSERT_TRUE(ShowMainWindow(window_));
  }
  void TearDown() override {
    window_.reset();
    TUiTest::TearDown();
  }
  // Looks up a command's action by its object name; the result is nullptr when no action has that
  // name.
  QAction* Action(const char* id) { return window_->findChild<QAction*>(id); }

  // Drags the files over the window and drops them; whether it took them.
  bool Drop(const QList<QUrl>& urls) {
    // The events hold a pointer to this data, so it has to outlive both sendEvent calls.
    QMimeData data;
    data.setUrls(urls);
    const QPoint at(300, 200);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.get(), &enter);
    // The drop is only sent when the enter event was accepted, which is how a refused file never
    // reaches the drop handler.
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.get(), &drop);
    return drop.isAccepted();
  }

  std::unique_ptr<TMainWindow> window_;
};

TEST_F(DesktopIntegrationTest, HelpFromTheMenuFromF1AndBySearch) {
  ASSERT_NE(Action("Contents1Click"), nullptr);
  Action("Contents1Click")->trigger();
  THelpWindow& help = window_->HelpWindow();
  EXPECT_TRUE(help.isVisible());
  EXPECT_EQ(help.Topic(), "contents");

  // Typing into the search field switches to the "search" topic, and its results list command ids
  // such as Whirl1Click.
  help.findChild<QLineEdit*>("helpSearch")->setText("whirl in");
  EXPECT_EQ(help.Topic(), "search");
  EXPECT_TRUE(help.Page().toPlainText().contains("Whirl1Click"));

  // A link of a page opens the page it names.
  help.ShowTopic("contents");
  // Emitting anchorClicked directly stands for a click on a "help:" link; the part after "help:"
  // becomes the topic.
  emit help.Page().anchorClicked(QUrl("help:menu/Image"));
  EXPECT_EQ(help.Topic(), "menu/Image");
  EXPECT_TRUE(help.Page().toPlainText().contains("Gaussian Blur")) << help.Page().toPlainText().left(600).toStdString();

  Action("EffectsPanel1Click")->trigger();
  TToolWindowView* effects = window_->ToolWindowView("TKromaEffectsF");
  ASSERT_NE(effects, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(effects));
  // F1 goes to the active window, so the effects window is made active first. If that fails, the
  // message names whichever window is active instead.
  QApplication::setActiveWindow(effects);
  ASSERT_TRUE(QTest::qWaitForWindowActive(effects)) << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none");
  QTest::keyClick(effects, Qt::Key_F1);
  // The topic F1 opens is "window/" followed by the tool window's class name.
  EXPECT_EQ(help.Topic(), "window/TKromaEffectsF");
  EXPECT_TRUE(help.Page().toPlainText().contains("EBar"));
}

// Redo sits beside Undo with both of its keys, and works only after an Undo.
TEST_F(DesktopIntegrationTest, RedoButtonAndKeys) {
  QAction* redo = Action("goRedoClick");
  ASSERT_NE(redo, nullptr);
  // Both shortcuts are compared as one list, so their order matters too.
  EXPECT_EQ(redo->shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
  ASSERT_NE(window_->ToolButton("goRedo"), nullptr);
  EXPECT_FALSE(window_->ToolButton("goRedo")->icon().isNull());
  TKromaF& f = window_->Editor();
  // Undo replaces the image, so (4, 4) stops being red and Redo becomes enabled. Ctrl+Y brings the
  // red back, and with nothing left to redo it disables Redo again.
  f.Image().SetPixel(4, 4, clRed);
  Action("goUndoClick")->trigger();
  EXPECT_NE(f.Image().GetPixel(4, 4), clRed);
  EXPECT_TRUE(redo->isEnabled());
  QTest::keyClick(window_.get(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(f.Image().GetPixel(4, 4), clRed);
  EXPECT_FALSE(redo->isEnabled());
}

TEST_F(DesktopIntegrationTest, DroppedImageOpensAndOtherFilesAreRefused) {
  // Puts a 40 by 30 red BMP and a text file in the test folder.
  TBitmap picture(40, 30);
  picture.Fill(clRed);
  SaveBmpFile(folder_ + "/dropped.bmp", picture);
  std::ofstream(folder_ + "/notes.txt") << "not an image";

  // A text file on its own and a remote URL are each refused, and the image keeps its starting
  // width of 256.
  EXPECT_FALSE(Drop({QUrl::fromLocalFile(QString::fromStdString(folder_ + "/notes.txt"))}));
  EXPECT_FALSE(Drop({QUrl("https://example.invalid/picture.png")}));
  EXPECT_EQ(window_->Editor().Image().Width(), 256);

  // In a mixed list the text file is skipped and the BMP opens; it becomes the first recent file
  // and the only one, so only the first Recent item is visible.
  EXPECT_TRUE(Drop({QUrl::fromLocalFile(QString::fromStdString(folder_ + "/notes.txt")),
                    QUrl::fromLocalFile(QString::fromStdString(folder_ + "/dropped.bmp"))}));
  EXPECT_EQ(window_->Editor().Image().Width(), 40);
  EXPECT_EQ(window_->Editor().Image().GetPixel(5, 5), clRed);
  ASSERT_FALSE(window_->Editor().FRecentFiles.empty());
  EXPECT_EQ(window_->Editor().FRecentFiles.front(), folder_ + "/dropped.bmp");
  EXPECT_TRUE(Action("Recent1Click")->isVisible());
  EXPECT_FALSE(Action("Recent2Click")->isVisible());
}

TEST_F(DesktopIntegrationTest, LongCommandShowsProgressAndCancelPutsTheImageBack) {
  TBitmap& image = window_->Editor().Image();
  // A 6000 by 6000 image crossed with lines makes Whirl In slow enough to be cancelled, and the
  // copy in `before` is what the cancel must restore.
  image.SetSize(6000, 6000);
  TCanvas& c = window_->Editor().Canvas();
  c.Brush.SetColor(clWhite);
  c.FillRect(image.BoundsRect());
  for (int i = 0; i < 6000; i += 50) {
    c.Pen.Color = i % 100 ? clRed : clBlue;
    c.MoveTo(i, 0);
    c.LineTo(6000 - i, 6000);
  }
  const TBitmap before = image;
  bool sawDialog = false;
  // trigger() does not return until the command ends, so this poll can only fire while the command
  // turns the event loop; each time it fires, it cancels any visible progress dialog.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* progress = qobject_cast<QProgressDialog*>(w);
      if (!progress || !progress->isVisible()) continue;
      sawDialog = true;
      EXPECT_TRUE(progress->labelText().startsWith("Whirl In"));
      progress->cancel();
    }
  });
  poll.start(20);
  // With no show delay the dialog appears at once; the delay goes back to 400 afterwards so later
  // tests keep it.
  TQtProgressMonitor::SetShowDelay(0);  // however fast the machine
  Action("Whirl1Click")->trigger();
  TQtProgressMonitor::SetShowDelay(400);
  poll.stop();
  EXPECT_TRUE(sawDialog);
  EXPECT_TRUE(SameImage(window_->Editor().Image(), before));
  EXPECT_TRUE(window_->statusBar()->currentMessage().contains("cancelled"));
}

}  // namespace
}  // namespace kroma
