#pragma once
// Flips and mirrors, in place. Bitmaps in other formats are converted to
// 24 bit.

namespace kroma {

class TBitmap;

// Upside down: row y takes the old row height - 1 - y.
void FxFlipDown(TBitmap& bitmap);
// Left to right: pixel x takes the old pixel width - 1 - x.
void FxFlipRight(TBitmap& bitmap);
// The bottom half becomes the mirror image of the top half (rows ABCD give
// ABBA, ABCDE give ABCBA).
void FxMirrorDown(TBitmap& bitmap);
// The right half becomes the mirror image of the left half.
void FxMirrorRight(TBitmap& bitmap);
// The top half becomes the mirror image of the bottom half; the left half
// that of the right half.
void FxMirrorUp(TBitmap& bitmap);
void FxMirrorLeft(TBitmap& bitmap);
// The top-left quarter (the middle row and column included) mirrored into
// the other three.
void FxMirrorQuadTopLeft(TBitmap& bitmap);
// A square image's left wedge mirrored onto the right: with m = (N - 1) / 2,
// rows r <= m copy pixels 0 .. r, and the rows below pixels 0 .. N - r - 1,
// each to N - 1 - x. False, and nothing changed, for an image that is not
// square.
bool FxMirrorWedge(TBitmap& bitmap);

}  // namespace kroma
