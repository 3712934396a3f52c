// SmoothRotate: the target sampled bilinearly from the source turned about
// a centre, in double precision, in row bands on every core.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "core/Bitmap.h"
#include "core/Numeric.h"
#include "effects/FilterSupport.h"
#include "effects/PaintFX.h"
#include "effects/PaintWarpSupport.h"
#include "effects/PixelHelpers.h"
#include "effects/Warps.h"

namespace kroma {

namespace {

// The turn into `target`, which covers columns left .. and rows top .. of
// a destination picture of tw x th; the source picture is sw x sh and
// fetch(x, y) gives its pixel (x, y).
template <typename Fetch>
void RotateInto(const Fetch& fetch, int sw, int sh, TBitmap& target, int left, int top, int tw, int th, int cx, int cy,
                double angle) {
  const double theta = -angle * std::numbers::pi / 180.0;
  const double sn = std::sin(theta), cs = std::cos(theta);
  // An angle that is no number (or infinite) puts every position off the
  // source: every target pixel keeps its value.
  if (!std::isfinite(sn) || !std::isfinite(cs)) return;

  // Integer division truncating toward zero, as the offsets are defined.
  const double ox = (tw - sw) / 2, oy = (th - sh) / 2;
  const double centreX = cx, centreY = cy;

  // Per column: cs * u and sn * u with u = 2 (i - cx) + 1 (exact in double).
  const int columns = target.Width();
  std::vector<double> csU(static_cast<std::size_t>(columns)), snU(csU.size());
  for (int i = 0; i < columns; ++i) {
    const double u = 2.0 * (static_cast<double>(i) + left - centreX) + 1.0;
    csU[static_cast<std::size_t>(i)] = cs * u;
    snU[static_cast<std::size_t>(i)] = sn * u;
  }
  const double width = sw, height = sh;

  detail::ForEachRowBand(target, std::int64_t{columns} * 16, [&](int y0, int y1) {
    for (int row = y0; row < y1; ++row) {
      const double w = 2.0 * (static_cast<double>(row) + top - centreY) + 1.0;
      const double snW = sn * w, csW = cs * w;
      std::uint8_t* out = nullptr;  // fetched once the row is written at all
      for (int i = 0; i < columns; ++i) {
        const auto column = static_cast<std::size_t>(i);
        const double sx = ((csU[column] - snW - 1.0) / 2.0 + centreX) - ox;
        const double sy = ((snU[column] + csW - 1.0) / 2.0 + centreY) - oy;
        // Coverage: the nearest source pixel must exist (this also turns
        // away positions that are no numbers or far outside).
        if (!(sx > -1.0 && sx < width && sy > -1.0 && sy < height)) continue;
        const int nearX = SaturateRound(sx), nearY = SaturateRound(sy);
        if (nearX < 0 || nearX >= sw || nearY < 0 || nearY >= sh) continue;
        // Interpolation uses the lower neighbour, so every sample is a
        // weighted mean of its four neighbours (fractions in [0, 1)).
        const int floorX = SaturateFloor(sx), floorY = SaturateFloor(sy);
        const double fx = sx - floorX, fy = sy - floorY;
        const int x0 = TrimInt(floorX, 0, sw - 1), x1 = TrimInt(floorX + 1, 0, sw - 1);
        const int y0r = TrimInt(floorY, 0, sh - 1), y1r = TrimInt(floorY + 1, 0, sh - 1);
        const std::uint8_t* p00 = fetch(x0, y0r);
        const std::uint8_t* p10 = fetch(x1, y0r);
        const std::uint8_t* p01 = fetch(x0, y1r);
        const std::uint8_t* p11 = fetch(x1, y1r);
        if (out == nullptr) out = target.ScanLine(row);
        std::uint8_t* q = out + std::int64_t{i} * 3;
        for (int c = 0; c < 3; ++c) {
          const double topValue = p00[c] + fx * (p10[c] - p00[c]);
          const double bottom = p01[c] + fx * (p11[c] - p01[c]);
          q[c] = ClampByte(SaturateRound(topValue + fy * (bottom - topValue)));
        }
      }
    }
  });
}

}  // namespace

void TkelPaintFX::SmoothRotate(const TBitmap& source, TBitmap& target, int cx, int cy, double angle) {
  if (source.Empty() || target.Empty()) return;
  TBitmap scratch;
  const TBitmap& src = detail::WarpSource(source, target, scratch);
  detail::Ensure24Bit(target);
  std::vector<const std::uint8_t*> rows(static_cast<std::size_t>(src.Height()));
  for (int y = 0; y < src.Height(); ++y) rows[static_cast<std::size_t>(y)] = src.ScanLine(y);
  RotateInto([&](int x, int y) { return rows[static_cast<std::size_t>(y)] + std::int64_t{x} * 3; }, src.Width(),
             src.Height(), target, 0, 0, target.Width(), target.Height(), cx, cy, angle);
}

void FxSmoothRotateWindow(const TWarpWindow& source, TBitmap& target, int cx, int cy, double angle) {
  if (source.Width <= 0 || source.Height <= 0 || target.Empty()) return;
  detail::CheckWindowTarget(source, target);
  detail::Ensure24Bit(target);
  const detail::TWindowPixels pixels(source);
  RotateInto(pixels, source.Width, source.Height, target, source.Left, source.Top, source.Width, source.Height, cx, cy,
             angle);
}

}  // namespace kroma
