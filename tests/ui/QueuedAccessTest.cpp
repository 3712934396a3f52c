// A script's call waits while a long command on the window's thread serves
// events under its progress monitor, and runs once the command is done.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QTest>
#include <atomic>
#include <thread>

#include "core/Progress.h"
#include "script/QueuedEditorAccess.h"
#include "UiTestSupport.h"

namespace kroma {
namespace {

class TPatientMonitor : public IProgressMonitor {
 public:
  bool Continue(double) override { return true; }
};

class QueuedAccessTest : public TUiTest {};

TEST_F(QueuedAccessTest, CallsWaitForALongCommandOnTheWindowsThread) {
  QObject context;
  TQueuedEditorAccess access(&context);
  std::atomic<bool> ran{false};
  std::thread script;
  {
    TPatientMonitor monitor;
    TProgressScope longCommand(monitor);
    script = std::thread([&] { access.Run([&] { ran = true; }); });
    // The command serves events while it works: the call is not taken.
    for (int i = 0; i < 20; ++i) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      QTest::qWait(5);
    }
    EXPECT_FALSE(ran);
  }
  QTRY_VERIFY_WITH_TIMEOUT(ran.load(), 5000);
  script.join();
}

}  // namespace
}  // namespace kroma
