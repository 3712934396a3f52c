#pragma once
// The edge trace of the Image and Range menus: where two neighbouring
// pixels differ, one of them is marked in a grey.
#include <cstdint>

namespace kroma {

class TBitmap;

// `indices` is an 8-bit palette bitmap (only equality of indices counts);
// `target`, 24-bit and of the same size, gets the marks: all three bytes
// set to `grey`. The colour on the far side of the first edge met is kept
// unmarked throughout; of any other pair that differs, the pixel without
// that colour is marked (the current one when neither has it). Pass 1
// sweeps forward (rows top to bottom, right and lower neighbours); every
// later pass also sweeps back (left and upper neighbours) and marks the
// same pixels as the second, so `passes` above 2 counts as 2 and below 1
// as 1. Sizes that differ, or other pixel formats, are an Error.
void TraceEdges(const TBitmap& indices, TBitmap& target, int passes, std::uint8_t grey);

}  // namespace kroma
