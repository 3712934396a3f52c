#pragma once
// The user filters: 25 row functions that walk one colour byte of a row
// and mix it with its neighbours in that row and the rows above and below
// (wrapping byte arithmetic: glitch, sweep, trace and texture looks), one
// chosen per channel, and the 5 x 5 matrix the user types.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "effects/PixelHelpers.h"

namespace kroma {

class TBitmap;

inline constexpr int kUserFilterCount = 26;
inline constexpr int kUserMatrixFilter = 25;
// "And", "Or", ... "Grain", "UserMatrix", in list order.
extern const std::array<std::string_view, kUserFilterCount> kUserFilterNames;

struct TUserFilterArgs {
  // The functions for bytes 0, 1 and 2 of each pixel (blue, green, red):
  // the red button's choice works on byte 0.
  std::array<int, 3> Selection{7, 7, 7};
  std::uint8_t Factor = 16;
  std::uint8_t TraceByte = 0;  // what Trace writes
};

// Rows 1 .. height - 2 of a 24-bit bitmap, top to bottom, each channel by
// its function; a function may write into the next row, which the next
// step then reads. "UserMatrix" as a channel's function leaves that
// channel as it is; images narrower than 4 pixels or lower than 3 rows are
// left as they are. Drip draws from the program's generator.
void ApplyRowFilters(TBitmap& bitmap, const TUserFilterArgs& args);

// A stored matrix: 25 whole numbers separated by commas (blanks around
// each allowed); nothing for any other text.
std::optional<TKernel5x5> ParseUserMatrix(std::string_view text);

// The matrix over the whole bitmap (sums in 64 bits; see Convolve5x5).
void ApplyUserMatrix(TBitmap& bitmap, const TKernel5x5& matrix);

}  // namespace kroma
