#include "effects/FilterSupport.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "core/Progress.h"
#include "core/VectorState.h"
#include "effects/FilterThreads.h"

namespace kroma {
namespace {

constexpr int kMaxThreads = 8;

int DefaultThreadCount() {
  unsigned n = std::thread::hardware_concurrency();
  return std::clamp(static_cast<int>(n == 0 ? 1 : n), 1, kMaxThreads);
}

std::atomic<int>& ThreadSetting() {
  static std::atomic<int> count{DefaultThreadCount()};
  return count;
}

}  // namespace

int FilterThreadCount() { return ThreadSetting().load(std::memory_order_relaxed); }

void SetFilterThreadCount(int count) { ThreadSetting().store(std::max(1, count), std::memory_order_relaxed); }

namespace detail {

const TBitmap& View24Bit(const TBitmap& source, TBitmap& scratch) {
  if (source.PixelFormat() == pf24bit) return source;
  scratch = source;
  scratch.SetPixelFormat(pf24bit);
  return scratch;
}

std::vector<RowBand> PlanRowBands(int height, std::int64_t workPerRow, int align) {
  if (height <= 0) return {};
  constexpr std::int64_t kMinWorkPerThread = std::int64_t{1} << 16;
  align = std::max(align, 1);
  const std::int64_t units = (height + std::int64_t{align} - 1) / align;
  std::int64_t total = static_cast<std::int64_t>(height) * std::max<std::int64_t>(workPerRow, 1);
  int count = static_cast<int>(std::min<std::int64_t>({FilterThreadCount(), units, total / kMinWorkPerThread}));
  count = std::max(count, 1);
  std::vector<RowBand> bands;
  auto edge = [&](int i) {
    return static_cast<int>(std::min<std::int64_t>(units * i / count * align, height));
  };
  for (int i = 0; i < count; ++i) bands.push_back({edge(i), i + 1 == count ? height : edge(i + 1)});
  return bands;
}

namespace {

// Rows a band does between two looks at the stop request: about sixty
// looks per band, so a cancel takes effect in a moment.
int ChunkRows(const RowBand& band) { return std::max(1, (band.y1 - band.y0) / 64); }

// With a progress monitor on the calling thread: every band on a worker,
// in chunks of rows (each row is computed only from what the bands do not
// write, so chunks give the same pixels as whole bands), while the calling
// thread reports the rows done and passes a cancel on to the workers.
void RunRowBandsReporting(const std::vector<RowBand>& bands, const std::function<void(int, int)>& fn) {
  std::int64_t total = 0;
  for (const RowBand& b : bands) total += b.y1 - b.y0;
  std::atomic<std::int64_t> done{0};
  std::mutex mutex;
  std::condition_variable changed;
  std::size_t finished = 0;
  std::vector<std::exception_ptr> errors(bands.size());
  auto run = [&](std::size_t i) {
    try {
      const TRowJobScope scope(i == 0 ? INT_MIN : bands[i].y0, i + 1 == bands.size() ? INT_MAX : bands[i].y1);
      const int step = ChunkRows(bands[i]);
      for (int y = bands[i].y0; y < bands[i].y1; y += step) {
        ThrowIfStopRequested();
        const int end = std::min(bands[i].y1, y + step);
        fn(y, end);
        done += end - y;
        changed.notify_one();
      }
    } catch (...) {
      errors[i] = std::current_exception();
    }
    std::lock_guard lock(mutex);
    ++finished;
    changed.notify_one();
  };
  std::vector<std::thread> workers;
  workers.reserve(bands.size());
  std::size_t started = 0;
  try {
    for (; started < bands.size(); ++started) workers.emplace_back(run, started);
  } catch (...) {
    for (std::size_t i = started; i < bands.size(); ++i) run(i);
  }
  std::exception_ptr stopped;
  for (;;) {
    try {
      ReportProgress(done.load(), total);
    } catch (...) {
      stopped = std::current_exception();  // the workers see the stop request too
      break;
    }
    std::unique_lock lock(mutex);
    changed.wait_for(lock, std::chrono::milliseconds(40), [&] { return finished == bands.size(); });
    if (finished == bands.size()) break;
  }
  for (std::thread& t : workers) t.join();
  if (stopped) std::rethrow_exception(stopped);
  for (const std::exception_ptr& e : errors)
    if (e) std::rethrow_exception(e);
}

}  // namespace

void RunRowBands(const std::vector<RowBand>& bands, const std::function<void(int, int)>& fn) {
  ClearUpperVectorState();
  if (ProgressReportsHere() && !bands.empty()) {
    RunRowBandsReporting(bands, fn);
    return;
  }
  if (bands.size() == 1) {
    fn(bands[0].y0, bands[0].y1);
    return;
  }
  std::vector<std::exception_ptr> errors(bands.size());
  auto run = [&](std::size_t i) {
    try {
      // Only the inner edges lie between threads: rows before the first
      // band and after the last are nobody else's.
      const TRowJobScope scope(i == 0 ? INT_MIN : bands[i].y0, i + 1 == bands.size() ? INT_MAX : bands[i].y1);
      fn(bands[i].y0, bands[i].y1);
    } catch (...) {
      errors[i] = std::current_exception();
    }
  };
  std::vector<std::thread> workers;
  workers.reserve(bands.size());
  std::size_t started = 1;
  try {
    for (; started < bands.size(); ++started) workers.emplace_back(run, started);
  } catch (...) {
    // Could not start a thread: the calling thread does those bands itself.
    for (std::size_t i = started; i < bands.size(); ++i) run(i);
  }
  if (!bands.empty()) run(0);
  for (std::thread& t : workers) t.join();
  for (const std::exception_ptr& e : errors)
    if (e) std::rethrow_exception(e);
}

}  // namespace detail
}  // namespace kroma
