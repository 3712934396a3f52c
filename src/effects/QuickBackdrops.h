#pragma once
// Quick backdrops: patterns from integer formulas of the row y and the
// column x, one formula per colour byte plus an offset, with a shared
// factor k.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kroma {

class TBitmap;

inline constexpr int kBackdropCount = 41;
// "Prod", "Sum", ... "DrawXor", in list order.
extern const std::array<std::string_view, kBackdropCount> kBackdropNames;

struct TBackdropArgs {
  // The formulas and offsets of the red, green and blue buttons; the red
  // button's go into byte 0 (blue) and the blue button's into byte 2.
  std::array<int, 3> Selection{0, 0, 0};
  std::array<std::uint8_t, 3> Offset{0, 0, 0};
  std::uint8_t Factor = 255;
};

// A stored setting: the three formulas (0 .. 40), the three offsets and
// the factor, seven whole numbers separated by commas; offsets and factor
// keep their low 8 bits, and a factor whose low 8 bits are under 16 (the
// bar's least) is refused, as is any other text.
std::optional<TBackdropArgs> ParseBackdropPreset(std::string_view text);

// The low 8 bits of formula `index` at (y, x): remainders are signed and
// truncating (x - y below 0 gives 0 or less), products are 32-bit unsigned
// (wrapping). The factor must not be 0.
std::uint8_t BackdropValue(int index, int y, int x, const TBackdropArgs& args);

// Every pixel of the 24-bit `bitmap` (its size kept, its content replaced)
// from the formulas, rows on all cores. Selections outside the list, or a
// factor of 0, are refused with Error.
void RenderBackdrop(TBitmap& bitmap, const TBackdropArgs& args);

}  // namespace kroma
