// Long commands under a progress monitor: the pixels are those of a run
// without one, a cancel puts the image back as it was, and the monitor
// hears only from its own thread.
#include <gtest/gtest.h>

#include <thread>

#include "core/Bitmap.h"
#include "core/Canvas.h"
#include "core/Progress.h"
#include "editor/Commands.h"
#include "editor/LongWork.h"
#include "EditorFixture.h"

namespace kroma::test {
namespace {

class TScriptedMonitor : public IProgressMonitor {
 public:
  explicit TScriptedMonitor(int cancelAtCall) : cancelAt_(cancelAtCall) {}
  bool Continue(double fraction) override {
    EXPECT_GE(fraction, Last);
    EXPECT_LE(fraction, 1.0);
    Last = fraction;
    return ++Calls != cancelAt_;
  }
  int Calls = 0;
  double Last = 0;

 private:
  int cancelAt_;
};

class LongWorkTest : public EditorTest {
 protected:
  // A large image with something to whirl: long enough to be reported on.
  void Paint() {
    Image().SetSize(2400, 2400);
    TCanvas& c = F().Canvas();
    c.Brush.SetColor(clWhite);
    c.FillRect({0, 0, 2400, 2400});
    for (int i = 0; i < 2400; i += 40) {
      c.Pen.Color = i % 80 ? clRed : clBlue;
      c.MoveTo(i, 0);
      c.LineTo(2400 - i, 2400);
    }
  }
};

TEST_F(LongWorkTest, MonitoredRunGivesThePixelsOfAPlainRun) {
  Paint();
  const TBitmap start = Image();
  RunCommand(F(), "Whirl1Click");
  const TBitmap plain = Image();
  Image().Assign(start);
  TScriptedMonitor monitor(0);
  EXPECT_TRUE(RunCancellable(F(), monitor, [&] { RunCommand(F(), "Whirl1Click"); }));
  EXPECT_GT(monitor.Calls, 0);
  EXPECT_TRUE(SameImage(Image(), plain));
  EXPECT_FALSE(SameImage(Image(), start));
}

TEST_F(LongWorkTest, CancelPutsTheImageBack) {
  Paint();
  const TBitmap start = Image();
  for (const char* id : {"Whirl1Click", "GaussianBlur1Click"}) {
    TScriptedMonitor monitor(1);
    EXPECT_FALSE(RunCancellable(F(), monitor, [&] { RunCommand(F(), id); })) << id;
    EXPECT_EQ(monitor.Calls, 1) << id;
    EXPECT_TRUE(SameImage(Image(), start)) << id;
    EXPECT_FALSE(ProgressStopRequested());  // the next command starts afresh
  }
}

TEST_F(LongWorkTest, OneMonitorAtATimeAndOnlyItsOwnThread) {
  TScriptedMonitor monitor(1);
  TProgressScope scope(monitor);
  EXPECT_THROW(TProgressScope again(monitor), Error);
  std::thread other([] {
    EXPECT_FALSE(ProgressReportsHere());
    ReportProgress(1, 2);  // not this thread's monitor: nothing happens
  });
  other.join();
  EXPECT_EQ(monitor.Calls, 0);
  EXPECT_THROW(ReportProgress(1, 2), TCancelled);
  EXPECT_TRUE(ProgressStopRequested());
}

}  // namespace
}  // namespace kroma::test
