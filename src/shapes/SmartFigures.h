#pragma once
// The smart shape's figure catalogue: for each kind, the outline
// primitives drawn in order and the region a gradient fills, both in the
// coordinates of the canvas they are drawn on.
#include <optional>
#include <vector>

#include "core/Region.h"
#include "core/Types.h"
#include "shapes/SmartShapeKinds.h"

namespace kroma {

class TCanvas;

// The box a figure is drawn in: top-left (X, Y), size W x H, M = min(W, H)
// (before squaring), the right and bottom lines R and B, and W and H
// divided by 2, 3, 4, 8 and 16 (truncating).
struct TDrawBox {
  int X = 0, Y = 0, W = 0, H = 0, M = 0, R = 0, B = 0;
  int w2 = 0, w3 = 0, w4 = 0, w8 = 0, w16 = 0;
  int h2 = 0, h3 = 0, h4 = 0, h8 = 0, h16 = 0;
};

// The box for a control of width x height with a pen of `penWidth`,
// scaled and offset: squared and centred for the square kinds; R and B lie
// round(scale) inside the far edges.
TDrawBox MakeDrawBox(TkelShapeType kind, int width, int height, int penWidth, double scaleX, double scaleY,
                     int offsetX, int offsetY);

struct TFigurePart {
  enum Kind { Rectangle, RoundRect, Ellipse, Pie, Polygon, Polyline };
  Kind kind = Rectangle;
  TRect box{};                  // Rectangle, RoundRect, Ellipse, Pie
  int cornerW = 0, cornerH = 0; // RoundRect
  TPoint start{}, end{};        // Pie: the arc's start and end points
  std::vector<TPoint> points;   // Polygon, Polyline
};

struct TFigure {
  std::vector<TFigurePart> outline;
  // What a gradient fills; nothing for figures a gradient cannot fill
  // (an open polyline).
  std::optional<TRegion> region;
};

// Every kind but kstUser (which the shape builds from its own vertices).
TFigure SmartFigure(TkelShapeType kind, const TDrawBox& box);
// The user figure through the vertices: a closed polygon, or an open
// polyline (no region).
TFigure UserFigure(std::vector<TPoint> vertices, bool polyline);

// The outline primitives with the canvas's pen and brush.
void DrawFigureOutline(TCanvas& canvas, const TFigure& figure);

}  // namespace kroma
