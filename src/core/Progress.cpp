/*
 * Keeps one process-wide monitor in atomics. A scope installs it together with its owning thread
 * and clears both again. Reports from that thread reach the monitor, and a stop request sticks in
 * a flag any thread can read until the scope ends.
 */
#include "core/Progress.h"

#include <atomic>
#include <thread>

namespace kroma {
namespace {

std::atomic<IProgressMonitor*> g_monitor{nullptr};
std::atomic<std::thread::id> g_owner{};
std::atomic<bool> g_stop{false};

}  // namespace

TProgressScope::TProgressScope(IProgressMonitor& monitor) {
  IProgressMonitor* none = nullptr;
  // The exchange succeeds only when no monitor is set, so two scopes racing on different threads
  // cannot both install theirs.
  if (!g_monitor.compare_exchange_strong(none, &monitor)) throw Error("a long operation is already running");
  g_owner = std::this_thread::get_id();
  g_stop = false;
}

TProgressScope::~TProgressScope() {
  g_monitor = nullptr;
  g_owner = std::thread::id();
  g_stop = false;
}

bool ProgressReportsHere() {
  return g_monitor.load(std::memory_order_relaxed) && g_owner.load() == std::this_thread::get_id();
}

void ReportProgress(std::int64_t done, std::int64_t total) {
  if (!ProgressReportsHere()) return;
  const double fraction = total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 0.0;
  // The fraction is clamped to 0..1, and a total of 0 or less reports 0. Once the monitor has
  // answered false it is not asked again, and every later report on this thread throws.
  if (!g_stop && !g_monitor.load()->Continue(fraction < 0 ? 0 : fraction > 1 ? 1 : fraction)) g_stop = true;
  if (g_stop) throw TCancelled();
}

bool ProgressStopRequested() { return g_stop.load(std::memory_order_relaxed); }

void ThrowIfStopRequested() {
  if (ProgressStopRequested()) throw TCancelled();
}

}  // namespace kroma
