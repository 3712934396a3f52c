#pragma once
// Long work says how far it has come and learns that it should stop. The
// window installs a monitor around a command it runs, on its own thread:
// work on that thread reports to it (the window shows progress and keeps
// painting), work on other threads only asks whether to stop. Without a
// monitor a report costs one relaxed load, and work never stops.
#include <cstdint>

#include "core/Error.h"

namespace kroma {

class IProgressMonitor {
 public:
  virtual ~IProgressMonitor() = default;
  // `fraction` from 0 to 1; false asks the work to stop.
  virtual bool Continue(double fraction) = 0;
};

// The work was stopped at the user's request; what it changed is for the
// caller to put back.
class TCancelled : public Error {
 public:
  TCancelled() : Error("Cancelled.") {}
};

// Installs a monitor for the calling thread's work while it lives; one at a
// time (a nested scope is refused with Error).
class TProgressScope {
 public:
  explicit TProgressScope(IProgressMonitor& monitor);
  ~TProgressScope();
  TProgressScope(const TProgressScope&) = delete;
  TProgressScope& operator=(const TProgressScope&) = delete;
};

// True on the thread whose monitor is installed.
bool ProgressReportsHere();
// On that thread: tells the monitor `done` of `total`, and throws
// TCancelled when it asks to stop. Elsewhere, or with no monitor, nothing.
void ReportProgress(std::int64_t done, std::int64_t total);
// From any thread: whether the monitor has asked the work to stop.
bool ProgressStopRequested();
// From any thread: throws TCancelled when the monitor has asked to stop.
void ThrowIfStopRequested();

}  // namespace kroma
