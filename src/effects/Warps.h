#pragma once
// Geometric filters from a source to a destination bitmap, computed in
// single precision. Every destination pixel is a bilinear sample of the
// source; positions outside the source wrap around. The destination may
// be the source itself; other pixel formats are converted to 24 bit.
#include <cstdint>

namespace kroma {

class TBitmap;

// A picture of Width x Height pixels of which only `Pixels` (24 bit) exist,
// their top-left pixel at (Left, Top) of the picture; every other pixel of
// the picture reads white. The brushes warp squares that reach past the
// image this way and compute only the part that lies on it: a warp of a
// window fills a destination of the window's size with what the whole
// destination, of the picture's size, would hold there.
struct TWarpWindow {
  const TBitmap* Pixels = nullptr;
  int Left = 0, Top = 0;
  int Width = 0, Height = 0;
};
// A whole bitmap as the window of itself.
TWarpWindow WholePicture(const TBitmap& bitmap);

// The bilinear sample at (fx, fy) of a non-empty 24-bit source, written as
// blue, green, red to bgr. Weights follow the position's sign: for
// fx >= 0, wx1 = fx - Trunc(fx), else wx0 = Trunc(fx) - fx. Columns left
// of 0 wrap to width - (-ix mod width) - 1, columns past the last to
// ix mod width, and the right neighbour of the last column is column 0;
// rows alike. Positions are limited to +-2^30 first.
void FxSampleBilinear(const TBitmap& source, float fx, float fy, std::uint8_t* bgr);

// The angle of (dx, dy): arctan(dy / dx), plus pi when dx < 0; +-pi/2 on
// the vertical axis (-pi/2 for the origin).
float FxPolarAngle(float dx, float dy);

// Lens distortion about the source centre (width / 2, height / 2) with
// m = factor * destination width: a pixel at distance r is sampled at
// distance (1 / (1 - r / m) - 1) * m / 2 in the same direction, all in
// single precision. A factor of 0, or one whose m is not finite, is an
// Error and leaves the destination unchanged. A pixel on the lens edge
// (r = m) lies infinitely far out; it and the positions near it are
// limited to +-2^30.
void FxFishEye(const TBitmap& source, TBitmap& dest, double factor);
void FxFishEyeWindow(const TWarpWindow& source, TBitmap& dest, double factor);

// Turns each pixel about the centre ((width - 1) / 2, (height - 1) / 2) by
// a quarter turn less one radian per `amount` pixels of distance. Amount 0
// is an Error and changes nothing.
void FxTwist(const TBitmap& source, TBitmap& dest, int amount);
void FxTwistWindow(const TWarpWindow& source, TBitmap& dest, int amount);

// The warps of the paint effects (effects/PaintFX.h) over a window, for
// the brushes; each writes only what the whole warp writes there, the
// rest of the target keeping what it holds.
void FxSmoothRotateWindow(const TWarpWindow& source, TBitmap& target, int cx, int cy, double angle);
void FxSqueezeWindow(const TWarpWindow& source, TBitmap& target, int style, int amount);
void FxSplitMorphWindow(const TWarpWindow& source, TBitmap& target, int style, int amount);

// The rimple: every pixel of the window moves along its direction from
// the centre (R, H div 2), R = Width div 2, from distance d to
// d + (R / a) sin(2 pi a d / R) (a = amount, at least 1), rounded ties to
// even, mirrored top to bottom; those that land at a distance below R and
// inside the window are written there (later pixels, in rows from the top
// and columns from the left, over earlier ones). Pixels of the picture
// outside the window move nowhere.
void FxRimpleWindow(const TWarpWindow& source, TBitmap& target, double amount);

}  // namespace kroma
