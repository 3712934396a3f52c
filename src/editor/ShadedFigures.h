#pragma once
// The colour-interpolated figures of the 3D Shapes and Ornaments menus:
// rectangles shaded between their corners, columns, and spheres drawn as
// ellipses of horizontal ramps, alone or in rows. Each draws on a 24-bit
// bitmap in place, row by row.
#include "core/Types.h"

namespace kroma {

class TBitmap;

// The rectangle between two corners (any order) shaded in 20-bit fixed
// point: the first pixel of each row blends the top-left and top-right
// corner colours, the last pixel the bottom-left and bottom-right, by the
// row's distance down. A rectangle reaching outside the bitmap draws
// nothing; one pixel wide or high takes no steps across that way.
void CornerGradient(TBitmap& bitmap, int x1, int y1, int x2, int y2);

// Every row of the rectangle a ramp (ends smoothed) from the colour at
// the left edge of the bitmap in the top row to the colour at the
// bottom-right corner. Corners outside the bitmap sample its nearest pixel.
void ColumnGradient(TBitmap& bitmap, int x1, int y1, int x2, int y2);

// The filled ellipse of semi-axes a (across) and b (down) about (xc, yc),
// every span a ramp from c1 at its left to c2 at its right, ends smoothed,
// traced by an integer midpoint walk. Semi-axes beyond kMaxShadedAxis (or
// below 0) draw nothing.
inline constexpr int kMaxShadedAxis = 1 << 19;
void GradientEllipse(TBitmap& bitmap, int xc, int yc, int a, int b, TColor c1, TColor c2);

// One sphere in the rectangle between two corners (any order).
void SphereInRect(TBitmap& bitmap, TColor c1, TColor c2, int x1, int y1, int x2, int y2);

// A row of spheres across the rectangle between two corners, along its
// longer side: touching (Multi), at 80 % in their slots (Droplet), large
// at both ends and small in the middle (Wave) or the other way (Rising).
// A rectangle whose half-width equals its half-height has one sphere.
enum class TSphereRow { Multi, Droplet, Wave, RisingWave };
void SphereRow(TBitmap& bitmap, TSphereRow kind, TColor c1, TColor c2, int x1, int y1, int x2, int y2);

}  // namespace kroma
