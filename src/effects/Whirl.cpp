/*
 * Builds a whirled copy of a 24-bit picture by turning each pixel's offset from a centre by an
 * angle picked from its distance. WhirlBitmap first calls WhirlTurn to reject an unknown mode,
 * then prepares three things shared read-only by all row bands: squared column offsets, the turn
 * entry of every rounded distance up to the farthest corner, and the source row pointers. Each
 * output pixel rotates its offset by the entry's sine and cosine in `table` and copies the source
 * pixel found there, or white. `table` needs all 181 entries, since turns run 0 .. 180.
 */
#include "effects/Whirl.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

#include "core/Bitmap.h"
#include "core/Error.h"
#include "effects/FilterSupport.h"

namespace kroma {
namespace {

// Distances (in degrees) beyond this only come from a centre far outside
// the image; they stop here so that the turn formulas cannot overflow.
constexpr int kMaxTurnDistance = 1 << 28;

}  // namespace

TTurnTable MakeTurnTable() {
  TTurnTable table{};
  for (int a = -90; a <= 90; ++a) {
    // Entry a + 90 holds angle a, so -90 degrees lands at index 0 and 90 at index 180.
    const long double r = static_cast<long double>(a) * std::numbers::pi_v<long double> / 180.0L;
    table[static_cast<std::size_t>(a + 90)] = {std::sin(r), std::cos(r)};
  }
  return table;
}

int WhirlTurn(int o, int mode) {
  // Clamping first keeps 2 * o + 90 within int range. For example, mode 0 with o = 200 gives -20,
  // which the final clamp raises to 0.
  o = std::clamp(o, 0, kMaxTurnDistance);
  const int u = o % 45;
  int h = 0;
  switch (mode) {
    case 0: h = 180 - o; break;
    case 1: h = o + 90; break;
    case 2: h = 2 * o + 90; break;
    case 3: h = 180 - 2 * o; break;
    case 4: h = o % 10 + o + 90; break;
    case 5: h = o % 20 + o + 90; break;
    case 6: h = o % 10 + 90; break;
    case 7: h = o % 20 + 90; break;
    case 8: h = o % 90; break;
    case 9: h = u; break;
    case 10: h = o % 25; break;
    // Mode 11 zigzags: o = 50 has o / 45 = 1 (odd) and u = 5, so h = 40.
    case 11: h = (o / 45) % 2 == 1 ? 45 - u : u; break;
    default: throw Error("Unknown whirl mode " + std::to_string(mode));
  }
  return std::clamp(h, 0, 180);
}

TBitmap WhirlBitmap(const TBitmap& source, int cx, int cy, int mode, const TTurnTable& table) {
  WhirlTurn(0, mode);  // an unknown mode fails before any work
  TBitmap scratch;
  const TBitmap& src = detail::View24Bit(source, scratch);
  const int w = src.Width(), h = src.Height();
  if (src.Empty()) return TBitmap(w, h);
  TBitmap result = TBitmap::ForOverwrite(w, h);
  // Half the width maps to 90 degrees: w = 200 gives k = 0.9, so 100 pixels is 90.
  const double k = 180.0 / w;
  std::vector<double> dx2(static_cast<std::size_t>(w));
  for (int x = 0; x < w; ++x) {
    const double dx = static_cast<double>(x) - cx;
    dx2[static_cast<std::size_t>(x)] = dx * dx;
  }
  // The turn of every distance up to the farthest corner, looked up rather
  // than worked out per pixel (a centre far outside falls back to it).
  double farthest = 0;
  // Distance from the centre is greatest at a corner of the rectangle, so the extreme columns and
  // rows are enough.
  for (double ex : {dx2.front(), dx2.back()})
    for (int ey : {0, h - 1}) {
      const double dy = static_cast<double>(ey) - cy;
      farthest = std::max(farthest, std::sqrt(ex + dy * dy) * k);
    }
  // The + 2 covers rounding up the truncated farthest distance: 127.6 gives known = 129, and lrint
  // yields at most 128. Larger distances go through WhirlTurn.
  const int known = static_cast<int>(std::min(farthest, 65535.0)) + 2;
  std::vector<std::uint8_t> turnOf(static_cast<std::size_t>(known));
  for (int o = 0; o < known; ++o) turnOf[static_cast<std::size_t>(o)] = static_cast<std::uint8_t>(WhirlTurn(o, mode));
  std::vector<const std::uint8_t*> rows(static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y) rows[static_cast<std::size_t>(y)] = src.ScanLine(y);

  detail::ForEachRowBand(result, std::int64_t{w} * 24, [&](int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
      const long double dy = static_cast<long double>(y) - cy;
      const double dy2 = static_cast<double>(dy * dy);
      std::uint8_t* out = result.ScanLine(y);
      // The padding between the last pixel and the stride is zeroed, so every byte of each row is
      // written.
      std::memset(out + std::size_t{3} * static_cast<std::size_t>(w), 0,
                  static_cast<std::size_t>(result.Stride()) - std::size_t{3} * static_cast<std::size_t>(w));
      for (int x = 0; x < w; ++x, out += 3) {
        // lrint rounds ties to even, as nearbyint does, without its cost.
        const double distance = std::min(std::sqrt(dx2[static_cast<std::size_t>(x)] + dy2) * k, double{1 << 30});
        const long o = std::lrint(distance);
        const int turn = o < known ? turnOf[static_cast<std::size_t>(o)] : WhirlTurn(static_cast<int>(o), mode);
        const TSinCos& t = table[static_cast<std::size_t>(turn)];
        const long double dx = static_cast<long double>(x) - cx;
        // The offset is turned by the entry and rounded ties to even. long long keeps adding cx
        // from overflowing.
        const long long sx = std::llrint(dx * t.Cos - dy * t.Sin) + cx;
        const long long sy = std::llrint(dx * t.Sin + dy * t.Cos) + cy;
        if (sx >= 0 && sy >= 0 && sx < w && sy < h) {
          std::memcpy(out, rows[static_cast<std::size_t>(sy)] + 3 * sx, 3);
        } else {
          out[0] = out[1] = out[2] = 255;
        }
      }
    }
  });
  return result;
}

}  // namespace kroma
