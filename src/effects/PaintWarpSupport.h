#pragma once
// Plumbing shared by the warps of TkelPaintFX (effects/PaintFX.h).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "core/Bitmap.h"
#include "effects/Warps.h"

namespace kroma {
namespace detail {

// The source a source-to-target routine reads while it writes `target`:
// the source itself when it is a 24-bit bitmap other than the target,
// otherwise a 24-bit copy of it held in `scratch` (a copy shares the rows
// until the target writes them, so it is cheap).
const TBitmap& WarpSource(const TBitmap& source, const TBitmap& target, TBitmap& scratch);

// A double in single precision; values beyond its range give infinities
// (a plain conversion of those is undefined), NaN stays NaN.
inline float ToFloat(double v) {
  constexpr double kMax = std::numeric_limits<float>::max();
  if (v > kMax) return std::numeric_limits<float>::infinity();
  if (v < -kMax) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(v);
}

// Stretches `sourceCount` 24-bit pixels into `targetCount` pixels by the
// canvas's nearest-pixel rule (as StretchDraw with cmSrcCopy): target
// pixel i takes source pixel floor((i + 1/2) * sourceCount / targetCount).
// Nothing happens when either count is below 1. The rows must not overlap.
void StretchRow(const std::uint8_t* source, int sourceCount, std::uint8_t* target, int targetCount);

// Target columns [from, to) of a row span that receives a stretched
// source row: column i of the span [spanLeft, spanLeft + spanCount) takes
// source pixel floor((i - spanLeft + 1/2) * sourceCount / spanCount), as
// StretchRow does, read by pixel(j); out is where column `from` goes, and
// columns outside the span are left alone.
template <typename Pixel>
void StretchSpanPart(const Pixel& pixel, int sourceCount, std::int64_t spanLeft, int spanCount, std::int64_t from,
                     std::int64_t to, std::uint8_t* out) {
  if (sourceCount < 1 || spanCount < 1) return;
  const std::int64_t lo = std::max(from, spanLeft), hi = std::min(to, spanLeft + spanCount);
  const std::int64_t m = sourceCount, n = spanCount;
  for (std::int64_t i = lo; i < hi; ++i) {
    const std::int64_t t = i - spanLeft;
    std::memcpy(out + (i - from) * 3, pixel(static_cast<int>((2 * t + 1) * m / (2 * n))), 3);
  }
}

// The pixels of a warp window's picture: (x, y) is white outside the
// window. Holds its own copy of the window's bitmap (sharing its rows), so
// the target may be that bitmap.
class TWindowPixels {
 public:
  explicit TWindowPixels(const TWarpWindow& window);
  const std::uint8_t* operator()(std::int64_t x, std::int64_t y) const {
    x -= left_;
    y -= top_;
    if (x < 0 || y < 0 || x >= pixels_.Width() || y >= pixels_.Height()) return kWhite;
    return rows_[static_cast<std::size_t>(y)] + x * 3;
  }

 private:
  static constexpr std::uint8_t kWhite[3] = {255, 255, 255};
  TBitmap pixels_;
  std::vector<const std::uint8_t*> rows_;
  int left_, top_;
};

// A warp of a window writes a target of the window's size: an Error
// otherwise.
void CheckWindowTarget(const TWarpWindow& source, const TBitmap& target);

// RippleRandom without its reseed: the offsets come from the generator as
// it stands, so a given RandSeed always gives the same picture.
void RippleFromGenerator(TBitmap& bitmap, int height);

}  // namespace detail
}  // namespace kroma
