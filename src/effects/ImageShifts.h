#pragma once
// Whole-image transforms that move pixels without changing them: rolling
// the rows and columns by one pixel, swapping colour channels, the
// darkening shadow and the random spray. Bitmaps in other formats are
// converted to 24 bit.

namespace kroma {

class TBitmap;

// Every row rolled one pixel left (the first pixel goes last) or right.
void FxRollLeft(TBitmap& bitmap);
void FxRollRight(TBitmap& bitmap);
// The rows rolled one up (row 0 goes last) or down.
void FxRollUp(TBitmap& bitmap);
void FxRollDown(TBitmap& bitmap);

// Channels by byte: 0 blue, 1 green, 2 red. RollColors: new blue = old
// green, new green = old red, new red = old blue. SwapChannels exchanges
// bytes a and b (0 .. 2, or Error).
void FxRollColors(TBitmap& bitmap);
void FxSwapChannels(TBitmap& bitmap, int a, int b);

// Where the darkening shadow falls: the neighbour 4 rows and 4 columns
// away that each pixel compares with lies on the other side.
enum class TShadowDirection { UpLeft, UpRight, DownLeft, DownRight };
// Each channel v becomes min(v, s + 1), s the same channel of the pixel 4
// rows and 4 columns away towards the opposite corner (down-right for
// UpLeft) as it was before the call; pixels without that neighbour stay.
void FxShadow(TBitmap& bitmap, TShadowDirection direction);

// For every column x (outer) and row y (inner), from 0: d = Random(spread),
// ex = Random(2d), ey = Random(2d); pixel (x, y) takes the colour of
// (x + d - ex, y + d - ey) when that lies inside, read from the bitmap as
// the spray has left it so far.
void FxSprayImage(TBitmap& bitmap, int spread);

}  // namespace kroma
