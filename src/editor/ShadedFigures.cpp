/*
 * Shades rectangles and ellipses on a 24-bit bitmap in place, three bytes per pixel.
 * CornerGradient blends its four corner colours in 20-bit fixed point, down the rows and across
 * each row; the other figures fill whole rows through InterpolateRow. GradientEllipse walks the
 * outline from its top row to its centre row and mirrors each span below. SphereInRect and
 * SphereRow only work out centres and semi-axes for it, and SphereRow skips spheres that cannot
 * reach the bitmap.
 */
#include "editor/ShadedFigures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "core/Bitmap.h"
#include "core/Numeric.h"
#include "editor/ColorLines.h"
#include "editor/ShapeHelpers.h"
#include "editor/brushes/BrushSamples.h"

namespace kroma {
namespace {

constexpr std::int64_t kOne = 1 << 20;  // 20 fraction bits

struct TSorted {
  std::int64_t left, top, right, bottom;
};

TSorted Sorted(int x1, int y1, int x2, int y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

}  // namespace

void CornerGradient(TBitmap& bitmap, int x1, int y1, int x2, int y2) {
  const TSorted r = Sorted(x1, y1, x2, y2);
  if (r.left < 0 || r.top < 0 || r.right > bitmap.Width() - 1 || r.bottom > bitmap.Height() - 1) return;
  // The per-pixel step as a share of kOne, truncated: a width of 4 gives 262144 and a width of 3
  // gives 349525, so there a ramp from 0 to 100 ends at 99. A zero width gives 0.
  const std::int64_t gx = r.right != r.left ? kOne / (r.right - r.left) : 0;
  const std::int64_t gy = r.bottom != r.top ? kOne / (r.bottom - r.top) : 0;
  auto corner = [&](std::int64_t x, std::int64_t y) {
    const std::uint8_t* p = std::as_const(bitmap).ScanLine(static_cast<int>(y)) + 3 * x;
    return std::array<std::int64_t, 3>{p[0], p[1], p[2]};
  };
  // All four corners are read before the loop, because the loop overwrites those same pixels.
  const auto tl = corner(r.left, r.top), tr = corner(r.right, r.top);
  const auto bl = corner(r.left, r.bottom), br = corner(r.right, r.bottom);
  // p weighs the right-hand corners and q the left-hand ones, and p + q stays kOne on every row; p
  // grows by gy on each row.
  std::int64_t p = 0, q = kOne;
  for (std::int64_t row = r.top; row <= r.bottom; ++row) {
    std::uint8_t* line = bitmap.ScanLine(static_cast<int>(row));
    for (int c = 0; c < 3; ++c) {
      const std::int64_t first = (q * tl[c] + p * tr[c]) >> 20, last = (q * bl[c] + p * br[c]) >> 20;
      std::int64_t v = first << 20;
      for (std::int64_t x = r.left; x <= r.right; ++x) {
        line[3 * x + c] = static_cast<std::uint8_t>(v >> 20);
        v += (last - first) * gx;
      }
    }
    p += gy;
    q -= gy;
  }
}

void ColumnGradient(TBitmap& bitmap, int x1, int y1, int x2, int y2) {
  const TSorted r = Sorted(x1, y1, x2, y2);
  // c1 comes from column 0, not from the rectangle's left edge. Both samples are taken before any
  // row is drawn.
  const TColor c1 = SampleNearest(bitmap, 0, r.top);
  const TColor c2 = SampleNearest(bitmap, r.right, r.bottom);
  const std::int64_t from = std::max<std::int64_t>(r.top, 0);
  const std::int64_t to = std::min<std::int64_t>(r.bottom, bitmap.Height() - 1);
  for (std::int64_t row = from; row <= to; ++row)
    InterpolateRow(bitmap, static_cast<int>(row), static_cast<int>(r.left), c1, static_cast<int>(r.right), c2, true);
}

void GradientEllipse(TBitmap& bitmap, int xc, int yc, int a, int b, TColor c1, TColor c2) {
  // The cap keeps the walk inside int64: at 2^19, a2 * b is 2 * 2^38 * 2^19 = 2^58.
  if (a < 0 || b < 0 || a > kMaxShadedAxis || b > kMaxShadedAxis) return;
  const std::int64_t a2 = 2 * std::int64_t{a} * a, b2 = 2 * std::int64_t{b} * b;
  // Midpoint walk from the top point (0, b). A step across subtracts ex + 1 from err, and a step
  // down adds ey - 1.
  std::int64_t ex = 1, ey = a2 * b - 1, err = ey / 2;
  std::int64_t w = 0, v = b;
  auto span = [&](std::int64_t row, std::int64_t half) {
    if (row < 0 || row >= bitmap.Height()) return;
    InterpolateRow(bitmap, static_cast<int>(row), ClampToInt(xc - half), c1, ClampToInt(xc + half), c2, true);
  };
  // While v stays, each pass draws its rows again one pixel wider over
  // what the last pass drew there (its smoothed ends included), and no
  // other row changes in between: drawing only the widest span of each
  // row gives the same pixels.
  while (v >= 0) {
    const std::int64_t row = v;
    std::int64_t widest = w;
    // Steps across until err is negative, then takes one step down. widest keeps the half-width
    // from before that last step across, which counts for the next row.
    for (;;) {
      widest = w;
      if (err >= 0) {
        ex += b2;
        err = err - ex - 1;
        ++w;
      }
      if (err < 0) {
        ey -= a2;
        err = err + ey - 1;
        --v;
        break;
      }
    }
    span(std::int64_t{yc} + row, widest);
    span(std::int64_t{yc} - row, widest);
  }
}

void SphereInRect(TBitmap& bitmap, TColor c1, TColor c2, int x1, int y1, int x2, int y2) {
  const TSorted r = Sorted(x1, y1, x2, y2);
  const std::int64_t a = (r.right - r.left) / 2, b = (r.bottom - r.top) / 2;
  GradientEllipse(bitmap, ClampToInt(r.left + a), ClampToInt(r.top + b), ClampToInt(a), ClampToInt(b), c1, c2);
}

void SphereRow(TBitmap& bitmap, TSphereRow kind, TColor c1, TColor c2, int x1, int y1, int x2, int y2) {
  const TSorted r = Sorted(x1, y1, x2, y2);
  const std::int64_t w = r.right - r.left, h = r.bottom - r.top;
  const std::int64_t hw = w / 2, hh = h / 2;
  const std::int64_t xc = r.left + hw, yc = r.top + hh;
  // Sphere count is the longer half-side over the shorter plus 1, and at least 1. For 100 x 20, hw
  // is 50 and hh is 10, so n = 50 / 11 = 4. Equal halves give 0, which becomes 1.
  const std::int64_t n = std::max<std::int64_t>(1, hh < hw ? hw / (hh + 1) : hh / (hw + 1));
  const std::int64_t sw = w / n, sh = h / n;
  const bool across = sh < sw;
  // Along the row: its start, slot, length, and the centre line across it.
  const std::int64_t start = across ? r.left : r.top, slot = across ? sw : sh, length = across ? w : h;
  const std::int64_t middle = across ? yc : xc;
  // 80 % of half a slot, rounded down: slot 25 gives m = 12 * 4 / 5 = 9, which is the Droplet
  // radius and the largest Wave radius.
  const std::int64_t m = ((slot / 2) * 4) / 5;
  // Only the spheres that can reach the bitmap are drawn: a drag far
  // beyond it may ask for millions.
  const std::int64_t reach = (kind == TSphereRow::Multi ? slot / 2 : m) + 1;
  const std::int64_t extent = across ? bitmap.Width() : bitmap.Height();
  const std::int64_t side = across ? bitmap.Height() : bitmap.Width();
  if (middle + reach < 0 || middle - reach >= side) return;
  std::int64_t first = 0, last = n - 1;
  if (slot > 0) {
    // The slots that can overlap the bitmap, with one spare slot on each side to cover division
    // truncating toward zero. Slot 0 keeps the single sphere 0. Example: start -1000, slot 25,
    // reach 13 and extent 500 give first 37 and last 61.
    first = std::max<std::int64_t>(0, (-start - slot - reach) / slot - 1);
    last = std::min<std::int64_t>(n - 1, (extent + reach - start) / slot + 1);
  }
  for (std::int64_t k = first; k <= last; ++k) {
    std::int64_t radius = 0, along = 0;
    switch (kind) {
      case TSphereRow::Multi:
        radius = slot / 2;
        along = k * slot + radius;
        break;
      case TSphereRow::Droplet:
        radius = m;
        along = k * slot + radius;
        break;
      case TSphereRow::Wave:
      case TSphereRow::RisingWave: {
        along = m + k * slot;
        // Radii follow the sine over the whole length. For slot 25 and length 100, k = 0 has along
        // 9: Wave gives |round(9 * sin(0.28 - pi/2))| = 9, and RisingWave gives |round(9 *
        // sin(0.28))| = 3.
        const double angle = static_cast<double>(along) * std::numbers::pi / static_cast<double>(length);
        const double s = std::sin(kind == TSphereRow::Wave ? angle - std::numbers::pi / 2 : angle);
        radius = std::abs(SaturateRound(static_cast<double>(m) * s));
        break;
      }
    }
    const int rad = ClampToInt(radius);
    const std::int64_t centre = start + along;
    if (across)
      GradientEllipse(bitmap, ClampToInt(centre), ClampToInt(middle), rad, rad, c1, c2);
    else
      GradientEllipse(bitmap, ClampToInt(middle), ClampToInt(centre), rad, rad, c1, c2);
  }
}

}  // namespace kroma
