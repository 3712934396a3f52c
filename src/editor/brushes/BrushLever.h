#pragma once
// How the effect brushes read a drag: the press is the centre, the
// distance to the pointer the radius and the direction the strength.
#include "core/Types.h"

namespace kroma {

// Radii beyond this (a drag far off any image) count as this.
inline constexpr int kMaxBrushRadius = 1 << 24;

struct TBrushLever {
  double Theta;  // atan2(dy, dx) in (-pi, pi]; dx = 0 counts as 0.01
  int Radius;    // the distance rounded ties to even, 10 .. kMaxBrushRadius
};
TBrushLever BrushLever(TPoint centre, TPoint pointer);

// The strengths each brush takes from the direction.
int ToneAmount(double theta);             // rnd(theta 100 / pi): -100 .. 100
double FisheyeFixedAmount(double theta);  // theta / pi / 2 + 1 / 2, limited to 0.55 .. 0.99
int TwistAmount(double theta);            // rnd(|theta 25 / pi| + 1): 1 .. 26
double RimpleAmount(double theta);        // theta 10 / pi + 1
double Degrees(double theta);             // theta 180 / pi, not rounded
// Half the width of the strip a stretch brush of half-size b resamples:
// rnd(max(|degrees|, 1) b / 180), at least 5 and at most b.
int StretchHalfWidth(double degrees, int b);

}  // namespace kroma
