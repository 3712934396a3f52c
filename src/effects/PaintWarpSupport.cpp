/*
 * Helpers shared by the warps: WarpSource picks a 24-bit source to read from, StretchRow stretches
 * a row by nearest pixel, TWindowPixels holds a 24-bit copy of a window's picture with its row
 * pointers, and CheckWindowTarget throws an Error when the target size is wrong.
 */
#include "effects/PaintWarpSupport.h"

#include <cstring>
#include <utility>

#include "core/Bitmap.h"
#include "core/Error.h"

namespace kroma::detail {

const TBitmap& WarpSource(const TBitmap& source, const TBitmap& target, TBitmap& scratch) {
  // A source that is the target itself is copied, so reads do not see the warp's own writes.
  if (&source != &target && source.PixelFormat() == pf24bit) return source;
  scratch = source;
  scratch.SetPixelFormat(pf24bit);
  return scratch;
}

void StretchRow(const std::uint8_t* source, int sourceCount, std::uint8_t* target, int targetCount) {
  if (sourceCount < 1 || targetCount < 1) return;
  if (sourceCount == targetCount) {
    std::memcpy(target, source, static_cast<std::size_t>(targetCount) * 3);
    return;
  }
  const std::int64_t m = sourceCount, n = targetCount;
  for (std::int64_t i = 0; i < n; ++i) {
    // All values are non-negative, so the division floors. For example, m = 2 and n = 4 gives j =
    // 0, 0, 1, 1.
    const std::int64_t j = (2 * i + 1) * m / (2 * n);
    std::memcpy(target + i * 3, source + j * 3, 3);
  }
}

TWindowPixels::TWindowPixels(const TWarpWindow& window)
    : pixels_(*window.Pixels), left_(window.Left), top_(window.Top) {
  pixels_.SetPixelFormat(pf24bit);
  // The row pointers are taken after the conversion, so they point at 24-bit rows.
  rows_.resize(static_cast<std::size_t>(pixels_.Height()));
  for (int y = 0; y < pixels_.Height(); ++y) rows_[static_cast<std::size_t>(y)] = std::as_const(pixels_).ScanLine(y);
}

void CheckWindowTarget(const TWarpWindow& source, const TBitmap& target) {
  if (target.Width() != source.Pixels->Width() || target.Height() != source.Pixels->Height())
    throw Error("A warp of a window needs a target of the window's size");
}

}  // namespace kroma::detail
