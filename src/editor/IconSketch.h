#pragma once
// Drawing an icon on a 24 x 24 design grid with our canvas, scaled to the
// icon's size: coordinates, pen widths and text heights are in grid units
// (fractions allowed) and are rounded to pixels only when drawn, so one
// design serves 16, 24, 48 or 256 pixels. Figures follow the canvas's
// rules: boxes exclude their right and bottom edge, lines here include
// their end point.
#include <initializer_list>
#include <string_view>

#include "core/Bitmap.h"
#include "core/Canvas.h"

namespace kroma {

struct TGridPoint {
  double x = 0;
  double y = 0;
};

class TIconSketch {
 public:
  // `bitmap` is square, 24-bit and filled with kIconTransparent.
  explicit TIconSketch(TBitmap& bitmap);
  TCanvas& Canvas() { return canvas_; }

  int X(double v) const;            // grid -> pixel
  TPoint P(TGridPoint p) const;

  // The pen for outlines and lines (width in grid units, at least 1
  // pixel); NoPen leaves figures without outline.
  TIconSketch& Pen(TColor color, double width = 1);
  TIconSketch& NoPen();
  TIconSketch& Fill(TColor color);
  TIconSketch& Hatch(TColor color, TBrushStyle style);
  TIconSketch& NoFill();

  void Line(std::initializer_list<TGridPoint> points);
  void Rect(double x1, double y1, double x2, double y2);
  void RoundRect(double x1, double y1, double x2, double y2, double corner);
  void Ellipse(double x1, double y1, double x2, double y2);
  void Polygon(std::initializer_list<TGridPoint> points);
  void Polygon(const TGridPoint* points, std::size_t count);
  void Polyline(const TGridPoint* points, std::size_t count);
  // Cubic Bezier segments through 3n + 1 points.
  void Bezier(std::initializer_list<TGridPoint> points);
  // The part of the box's ellipse from angle `from` to `to` (degrees,
  // counter-clockwise from the right).
  void Arc(double x1, double y1, double x2, double y2, double from, double to);
  // A box filled with `color` (no outline), at least one pixel each way:
  // bars and dots.
  void Bar(double x1, double y1, double x2, double y2, TColor color);
  // A box shaded from `from` to `to`, left to right (or top to bottom).
  void Gradient(double x1, double y1, double x2, double y2, TColor from, TColor to, bool vertical = false);
  // An outline of dashes in two colours ("marching ants").
  void DashedRect(double x1, double y1, double x2, double y2, TColor dash, TColor gap);
  // A filled arrow head with its tip at `tip`, pointing along (dx, dy).
  void ArrowHead(TGridPoint tip, double dx, double dy, double length, TColor color);
  // A four-pointed sparkle.
  void Sparkle(double cx, double cy, double radius, TColor color);
  // Bold text, centred on (cx, cy) by its drawn pixels, `height` grid
  // units high; its colour shades from `top` to `bottom`.
  void Text(std::string_view utf8, double cx, double cy, double height, TColor top, TColor bottom);
  void Text(std::string_view utf8, double cx, double cy, double height, TColor color) {
    Text(utf8, cx, cy, height, color, color);
  }

 private:
  TBitmap& bitmap_;
  TCanvas canvas_;
  double scale_;
};

// The colours the pictures share.
namespace icon_colors {
constexpr TColor kInk = RGB(32, 34, 44);
constexpr TColor kWhite = RGB(255, 255, 255);
constexpr TColor kLight = RGB(214, 218, 226);
constexpr TColor kGrey = RGB(140, 144, 152);
constexpr TColor kDark = RGB(72, 74, 86);
constexpr TColor kBlue = RGB(38, 108, 212);
constexpr TColor kDeepBlue = RGB(22, 64, 150);
constexpr TColor kSky = RGB(150, 202, 246);
constexpr TColor kRed = RGB(214, 48, 44);
constexpr TColor kPink = RGB(246, 150, 170);
constexpr TColor kYellow = RGB(250, 204, 44);
constexpr TColor kGold = RGB(214, 160, 30);
constexpr TColor kOrange = RGB(242, 138, 30);
constexpr TColor kGreen = RGB(48, 160, 72);
constexpr TColor kLeaf = RGB(160, 214, 120);
constexpr TColor kPurple = RGB(140, 70, 186);
constexpr TColor kWood = RGB(176, 116, 56);
constexpr TColor kSand = RGB(236, 204, 150);
constexpr TColor kCream = RGB(255, 250, 226);
}  // namespace icon_colors

}  // namespace kroma
