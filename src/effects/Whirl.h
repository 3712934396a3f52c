#pragma once
// The whirls and ripples of the Image menu: every pixel turns about a
// centre by an angle that depends on its distance from it. The whole-image
// commands and the range whirl share this one routine and its table.
#include <array>

namespace kroma {

class TBitmap;

struct TSinCos {
  long double Sin = 0;
  long double Cos = 0;
};
// Sine and cosine of the angles -90 .. 90 degrees in steps of 1 (entry h
// holds h - 90 degrees), in extended precision.
using TTurnTable = std::array<TSinCos, 181>;
TTurnTable MakeTurnTable();

// Modes 0 .. 11 (Whirl In .. Whirl Revert).
inline constexpr int kWhirlModes = 12;

// The table entry h for a distance o (in degrees: half the width is 90)
// in `mode`, limited to 0 .. 180 (o itself is taken as 0 .. 2^28). An
// unknown mode is an Error.
int WhirlTurn(int o, int mode);

// A new 24-bit bitmap of the source's size: each pixel (x, y) takes the
// source pixel at (dx, dy) = (x - cx, y - cy) turned by entry
// WhirlTurn(rnd(|(dx, dy)| * 180 / width), mode), rounded ties to even;
// points outside the source give white. Rows are split across the filter
// threads; the result does not depend on their number.
TBitmap WhirlBitmap(const TBitmap& source, int cx, int cy, int mode, const TTurnTable& table);

}  // namespace kroma
