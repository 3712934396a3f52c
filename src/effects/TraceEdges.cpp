/*
 * Marks edges of an 8-bit index bitmap into a 24-bit target. TraceEdges checks formats and sizes,
 * builds one TTracer holding row pointers of both bitmaps, then feeds it neighbour pairs in sweep
 * order. The tracer keeps, across all pairs and both passes, the index first seen on the far side
 * of an edge, and settles each later differing pair against it, so the sweep order decides which
 * pixels turn grey.
 */
#include "effects/TraceEdges.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/Bitmap.h"
#include "core/Error.h"

namespace kroma {
namespace {

class TTracer {
 public:
  TTracer(const TBitmap& indices, TBitmap& target, std::uint8_t grey) : grey_(grey) {
    const auto h = static_cast<std::size_t>(indices.Height());
    s_.resize(h);
    t_.resize(h);
    for (std::size_t y = 0; y < h; ++y) {
      s_[y] = indices.ScanLine(static_cast<int>(y));
      t_[y] = target.ScanLine(static_cast<int>(y));
    }
  }

  // The pair (px, py) and (qx, qy).
  void Pair(int px, int py, int qx, int qy) {
    // Only the source indices are compared, and Mark writes only the target, so earlier marks
    // never change later decisions.
    const std::uint8_t p = s_[static_cast<std::size_t>(py)][px];
    const std::uint8_t q = s_[static_cast<std::size_t>(qy)][qx];
    if (p == q) return;
    // The first differing pair fixes kept_ for the rest of the call, the second pass included.
    if (!found_) {
      kept_ = q;
      found_ = true;
      Mark(px, py);
    } else if (p != kept_) {
      Mark(px, py);
    } else {
      Mark(qx, qy);
    }
  }

 private:
  void Mark(int x, int y) { std::memset(t_[static_cast<std::size_t>(y)] + std::ptrdiff_t{x} * 3, grey_, 3); }

  std::vector<const std::uint8_t*> s_;
  std::vector<std::uint8_t*> t_;
  std::uint8_t grey_;
  bool found_ = false;
  std::uint8_t kept_ = 0;
};

}  // namespace

void TraceEdges(const TBitmap& indices, TBitmap& target, int passes, std::uint8_t grey) {
  if (indices.PixelFormat() != pf8bit || target.PixelFormat() != pf24bit)
    throw Error("The trace needs an 8-bit source and a 24-bit target");
  if (indices.Width() != target.Width() || indices.Height() != target.Height())
    throw Error("The trace's source and target differ in size");
  const int w = indices.Width(), h = indices.Height();
  TTracer tracer(indices, target, grey);
  passes = std::clamp(passes, 1, 2);
  for (int pass = 1; pass <= passes; ++pass) {
    for (int y = 0; y <= h - 2; ++y)
      for (int x = 0; x < w - 2; ++x) {
        tracer.Pair(x, y, x + 1, y);
        tracer.Pair(x, y, x, y + 1);
      }
    if (pass < 2) continue;
    for (int y = h - 1; y >= 1; --y)
      for (int x = w - 1; x > 1; --x) {
        tracer.Pair(x, y, x - 1, y);
        tracer.Pair(x, y, x, y - 1);
      }
  }
}

}  // namespace kroma
