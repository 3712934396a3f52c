/*
 * Turns a drag into an angle and a clamped radius, and maps that angle to each brush's strength.
 */
#include "editor/brushes/BrushLever.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Numeric.h"

namespace kroma {

TBrushLever BrushLever(TPoint centre, TPoint pointer) {
  double dx = static_cast<double>(pointer.x) - centre.x;
  // A straight up or down drag gives a theta just inside ±pi/2.
  if (dx == 0) dx = 0.01;
  const double dy = static_cast<double>(pointer.y) - centre.y;
  return {std::atan2(dy, dx), std::clamp(SaturateRound(std::sqrt(dx * dx + dy * dy)), 10, kMaxBrushRadius)};
}

int ToneAmount(double theta) { return SaturateRound(theta * 100 / std::numbers::pi); }

// At theta 0 the value is 0.5, which is raised to 0.55.
double FisheyeFixedAmount(double theta) { return std::clamp(theta / std::numbers::pi * 0.5 + 0.5, 0.55, 0.99); }

int TwistAmount(double theta) { return SaturateRound(std::fabs(theta * 25 / std::numbers::pi) + 1); }

double RimpleAmount(double theta) { return theta * 10 / std::numbers::pi + 1; }

double Degrees(double theta) { return theta * 180 / std::numbers::pi; }

int StretchHalfWidth(double degrees, int b) {
  // At 90 degrees and b = 100 the result is 50. The upper bound max(b, 5) keeps the clamp valid
  // when b < 5.
  return std::clamp(SaturateRound(std::max(std::fabs(degrees), 1.0) * b / 180), 5, std::max(b, 5));
}

}  // namespace kroma
