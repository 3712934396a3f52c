// The rimple of the effect brushes: a radial ripple remap that scatters
// each source pixel to its new place.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

#include "core/Bitmap.h"
#include "effects/FilterSupport.h"
#include "effects/PaintWarpSupport.h"
#include "effects/Warps.h"

namespace kroma {

void FxRimpleWindow(const TWarpWindow& source, TBitmap& target, double amount) {
  if (source.Width <= 0 || source.Height <= 0) return;
  detail::CheckWindowTarget(source, target);
  detail::Ensure24Bit(target);
  if (!(amount >= 1.0)) amount = 1.0;  // below 1, or no number
  const double r = source.Width / 2, cy = source.Height / 2;
  if (r <= 0) return;
  TBitmap copy = *source.Pixels;  // the target may be this bitmap
  copy.SetPixelFormat(pf24bit);
  const TBitmap& pixels = copy;
  const double height = r / amount;
  const int w = target.Width(), h = target.Height();
  for (int j = 0; j < pixels.Height(); ++j) {
    const std::uint8_t* in = pixels.ScanLine(j);
    const double v = r - (static_cast<double>(j) + source.Top);
    for (int i = 0; i < pixels.Width(); ++i, in += 3) {
      const double u = static_cast<double>(i) + source.Left - r;
      const double d = std::sqrt(u * u + v * v);
      const double moved = d + height * std::sin(2.0 * std::numbers::pi * amount * d / r);
      if (!(moved > 0.0 && moved < r)) continue;
      const double phi = std::atan2(v, u);
      // |moved| < r, so both offsets are small integers.
      const std::int64_t tx = static_cast<std::int64_t>(r) + std::llrint(moved * std::cos(phi)) - source.Left;
      const std::int64_t ty = static_cast<std::int64_t>(cy) + std::llrint(moved * std::sin(phi)) - source.Top;
      if (tx < 0 || ty < 0 || tx >= w || ty >= h) continue;
      std::memcpy(target.ScanLine(static_cast<int>(ty)) + tx * 3, in, 3);
    }
  }
}

}  // namespace kroma
