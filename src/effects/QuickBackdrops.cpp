/*
 * Fills a 24-bit bitmap from 41 integer formulas of row y and column x, one formula and one offset
 * per colour byte, with the factor k as a shared modulus or mask. Value holds every formula.
 * BackdropValue and RenderBackdrop both run Check before calling it, so the divisor k is never 0
 * and the switch never meets an index outside the list. RenderBackdrop reads x mod k from a
 * per-column table and works out y mod k once per row, while BackdropValue works both out itself,
 * so the two give the same bytes.
 */
#include "effects/QuickBackdrops.h"

#include <algorithm>
#include <vector>

#include "core/Bitmap.h"
#include "core/Error.h"
#include "core/IntList.h"
#include "effects/FilterSupport.h"

namespace kroma {

const std::array<std::string_view, kBackdropCount> kBackdropNames = {
    "Prod",     "Sum",       "Sub",       "Xor",      "And",        "OutAnd",    "InAnd",       "OutXor",
    "InXor",    "OutMod",    "InMod",     "ProdXor",  "SumXor",     "SubXor",    "ProdAnd",     "SumAnd",
    "SubAnd",   "Inner",     "Outer",     "OutRed",   "InRed",      "OutGreen",  "InGreen",     "Outblue",
    "InBlue",   "InModOut",  "OutModIn",  "OutModIn2", "ModMod",    "ModModXor", "Mod3",        "ModModSub",
    "ModModAdd", "ModModAnd", "ModModOr", "Xor3",     "XOr3Mod",    "SubXorSum", "SubProdSum",  "ProdProdSum",
    "DrawXor"};

namespace {

// The value with x mod k and y mod k already known (the hot loop's form).
std::uint8_t Value(int index, std::int64_t y, std::int64_t x, std::int64_t k, std::int64_t xm, std::int64_t ym,
                   const TBackdropArgs& a) {
  // Casting to 32-bit unsigned makes products wrap modulo 2^32 before the remainder or mask: case
  // 0 with y = 20, x = 30 and k = 255 gives 600 % 255 = 90.
  const auto u = [](std::int64_t v) { return static_cast<std::uint32_t>(v); };
  std::int64_t v = 0;
  switch (index) {
    case 0: v = (u(y) * u(x)) % u(k); break;
    case 1: v = (y + x) % k; break;
    // A negative x - y keeps its sign through %: x = 0, y = 3 and k = 255 give -3, which is stored
    // as 253.
    case 2: v = (x - y) % k; break;
    case 3: v = (y ^ x) % k; break;
    case 4: v = (y & x) % k; break;
    case 5: v = x & k; break;
    case 6: v = y & k; break;
    case 7: v = x ^ k; break;
    case 8: v = y ^ k; break;
    case 9: v = xm; break;
    case 10: v = ym; break;
    case 11: v = (u(y) * u(x)) ^ u(k); break;
    case 12: v = (y + x) ^ k; break;
    case 13: v = (x - y) ^ k; break;
    case 14: v = (u(y) * u(x)) & u(k); break;
    case 15: v = (y + x) & k; break;
    case 16: v = (x - y) & k; break;
    case 17: v = y; break;
    case 18: v = x; break;
    case 19: v = u(x) * a.Offset[0]; break;
    case 20: v = u(y) * a.Offset[0]; break;
    case 21: v = u(x) * a.Offset[1]; break;
    case 22: v = u(y) * a.Offset[1]; break;
    case 23: v = u(x) * a.Offset[2]; break;
    case 24: v = u(y) * a.Offset[2]; break;
    // For the non-negative coordinates RenderBackdrop passes, these divisors are at least 1:
    // max(x, k) is at least k, and y + 2 and x + y + 2 are at least 2.
    case 25: v = y % std::max(x, k); break;
    case 26: v = x % std::max(y, k); break;
    case 27: v = (x % (y + 2)) % (x + y + 2); break;
    case 28: v = xm * ym; break;
    case 29: v = xm ^ ym; break;
    case 30: v = xm % (ym + 1); break;
    case 31: v = xm - ym; break;
    case 32: v = xm + ym; break;
    case 33: v = xm & ym; break;
    case 34: v = xm | ym; break;
    case 35: v = x ^ k ^ y; break;
    case 36: v = x; break;
    case 37: v = (x - y) ^ (x + y); break;
    case 38: v = u(x - y) * u(x + y); break;
    case 39: v = u(y) * u(x) * u(x + y); break;
    case 40: v = (x - k) ^ (y + k); break;
    default: break;
  }
  // Only the low 8 bits survive, so 600 becomes 88.
  return static_cast<std::uint8_t>(v);
}

void Check(const TBackdropArgs& a) {
  for (int s : a.Selection)
    if (s < 0 || s >= kBackdropCount) throw Error("No backdrop formula " + std::to_string(s));
  // Factor is 8 bits wide, so 0 is the only value that would make x % k divide by zero.
  if (a.Factor == 0) throw Error("A backdrop factor of 0 would divide by zero");
}

}  // namespace

std::optional<TBackdropArgs> ParseBackdropPreset(std::string_view text) {
  const auto v = ParseIntList(text, 7);
  // The factor's low 8 bits decide: 272 passes as 16, while 256 is refused as 0.
  if (!v || v->size() != 7 || ((*v)[6] & 0xFF) < 16) return std::nullopt;
  TBackdropArgs a;
  for (std::size_t c = 0; c < 3; ++c) {
    if ((*v)[c] < 0 || (*v)[c] >= kBackdropCount) return std::nullopt;
    a.Selection[c] = (*v)[c];
    // Offsets keep their low 8 bits, so 300 becomes 44.
    a.Offset[c] = static_cast<std::uint8_t>((*v)[3 + c]);
  }
  a.Factor = static_cast<std::uint8_t>((*v)[6]);
  return a;
}

std::uint8_t BackdropValue(int index, int y, int x, const TBackdropArgs& args) {
  Check(args);
  const int k = args.Factor;
  return Value(index, y, x, k, x % k, y % k, args);
}

void RenderBackdrop(TBitmap& bitmap, const TBackdropArgs& args) {
  Check(args);
  bitmap.SetPixelFormat(pf24bit);
  const int w = bitmap.Width(), k = args.Factor;
  std::vector<int> xmod(static_cast<std::size_t>(std::max(w, 0)));
  // x mod k is the same on every row, so it is worked out once per column.
  for (int x = 0; x < w; ++x) xmod[static_cast<std::size_t>(x)] = x % k;
  detail::ForEachRowBand(bitmap, std::int64_t{w} * 3, [&](int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
      std::uint8_t* row = bitmap.ScanLine(y);
      const int ym = y % k;
      for (int c = 0; c < 3; ++c) {
        const int f = args.Selection[static_cast<std::size_t>(c)];
        const std::uint8_t offset = args.Offset[static_cast<std::size_t>(c)];
        // Byte c of each pixel gets formula Selection[c]; p walks that byte across the row in
        // steps of 3.
        std::uint8_t* p = row + c;
        // Adding the offset wraps modulo 256: a value of 200 with an offset of 100 gives 44.
        for (int x = 0; x < w; ++x, p += 3)
          *p = static_cast<std::uint8_t>(Value(f, y, x, k, xmod[static_cast<std::size_t>(x)], ym, args) + offset);
      }
    }
  });
}

}  // namespace kroma
