#pragma once
// The smart shape's 26 gradient fills. Each paints the control's whole
// width x height (in control coordinates, mapped to the canvas by the
// scale and offset) in up to 256 bands; the canvas's clip region keeps
// them inside the figure.
#include <vector>

#include "core/Types.h"
#include "shapes/SmartShapeKinds.h"

namespace kroma {

class TCanvas;

// Control coordinates to canvas pixels: x -> round(x * ScaleX) + OffsetX.
struct TShapeScale {
  double ScaleX = 1, ScaleY = 1;
  int OffsetX = 0, OffsetY = 0;
  int X(double x) const;
  int Y(double y) const;
};

// One band of a gradient in control coordinates (already cut toward
// zero), in colour Index of Count.
struct TGradientBand {
  enum Kind { FillRect, Rectangle, Ellipse, RoundRect, Polygon };
  Kind kind = FillRect;
  int Index = 0, Count = 255;
  TRect Box{};                  // all but Polygon; a FillRect may come reversed
  int CornerW = 0, CornerH = 0; // RoundRect
  std::vector<TPoint> Points;   // Polygon
};

// The bands of a direction's fill over a width x height control, in the
// order they are painted.
std::vector<TGradientBand> GradientBands(TkelFillDirection direction, int width, int height);

// Band i of n between two plain RGB colours: each channel start +
// MulDiv(i, end - start, n), kept to 8 bits.
TColor GradientColorAt(TColor start, TColor end, int i, int n);

// The direction's fill between the brush colour and the gradient colour
// (which is the start depends on the direction). Leaves the pen solid and
// the brush solid in the last band's colour.
void PaintGradient(TCanvas& canvas, TkelFillDirection direction, TColor brushColor, TColor gradientColor, int width,
                   int height, const TShapeScale& scale);

}  // namespace kroma
