#include "script/QueuedEditorAccess.h"

#include <QMetaObject>
#include <QObject>
#include <QTimer>
#include <condition_variable>
#include <exception>
#include <mutex>

#include "core/Error.h"
#include "core/Progress.h"

namespace kroma {

struct TQueuedEditorAccess::TShared {
  std::mutex mutex;
  std::condition_variable changed;
  bool abandoned = false;
};

namespace {

struct TPendingCall {
  bool started = false;
  bool done = false;
  std::exception_ptr error;
};

using TShared = TQueuedEditorAccess::TShared;

// Runs the call on the context's thread, unless a long command is running
// there and serving events while it shows its progress: the call then
// waits for the command to end, so that a script never changes the editor
// under it.
void Deliver(QObject* context, std::shared_ptr<TShared> shared, std::shared_ptr<TPendingCall> call,
             const std::function<void()>* job) {
  if (ProgressReportsHere()) {
    QTimer::singleShot(20, context, [=] { Deliver(context, shared, call, job); });
    return;
  }
  {
    std::lock_guard lock(shared->mutex);
    if (shared->abandoned) return;
    call->started = true;
  }
  try {
    (*job)();
  } catch (...) {
    call->error = std::current_exception();
  }
  {
    std::lock_guard lock(shared->mutex);
    call->done = true;
  }
  shared->changed.notify_all();
}

}  // namespace

TQueuedEditorAccess::TQueuedEditorAccess(QObject* context)
    : context_(context), shared_(std::make_shared<TShared>()) {}

TQueuedEditorAccess::~TQueuedEditorAccess() = default;

void TQueuedEditorAccess::Run(const std::function<void()>& work) {
  auto shared = shared_;
  auto call = std::make_shared<TPendingCall>();
  // `work` stays valid: the caller waits until the call has run, or until
  // it was abandoned before it started, in which case it never runs.
  const std::function<void()>* job = &work;
  QObject* context = context_;
  bool queued = QMetaObject::invokeMethod(
      context_, [context, shared, call, job] { Deliver(context, shared, call, job); }, Qt::QueuedConnection);
  if (!queued) throw Error("the editor no longer takes calls");
  std::unique_lock lock(shared->mutex);
  shared->changed.wait(lock, [&] { return call->done || (shared->abandoned && !call->started); });
  if (!call->done) throw Error("the script was stopped");
  if (call->error) std::rethrow_exception(call->error);
}

void TQueuedEditorAccess::Abandon() {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->abandoned = true;
  }
  shared_->changed.notify_all();
}

}  // namespace kroma
