/*
 * Wraps a bitmap and a canvas drawing on it, and converts grid values to pixels through one scale
 * taken from the bitmap's width (24 units across). Pen, NoPen, Fill, Hatch and NoFill change the
 * canvas's pen or brush and return the sketch, so calls chain, and the figure methods then draw
 * with whatever pen and brush are current. Bar, Gradient, ArrowHead and Sparkle put back the pen
 * or brush they change, so the chained state survives them. Text draws on a paper bitmap of its
 * own and writes pixels straight into the icon, ignoring pen and brush.
 */
#include "editor/IconSketch.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace kroma {
namespace {

// Blends each channel linearly: t = 0 gives `a`, t = 1 gives `b`; a channel going from 0 to 255 at
// t = 0.5 rounds 127.5 to 128.
TColor Mix(TColor a, TColor b, double t) {
  auto channel = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return RGB(channel(GetRValue(a), GetRValue(b)), channel(GetGValue(a), GetGValue(b)),
             channel(GetBValue(a), GetBValue(b)));
}

}  // namespace

// Only the width sets the scale, so a 48-pixel bitmap gets 2 pixels per unit and a 16-pixel one
// 0.667.
TIconSketch::TIconSketch(TBitmap& bitmap)
    : bitmap_(bitmap), canvas_(bitmap), scale_(bitmap.Width() / 24.0) {}

// At 16 pixels, 11.5 units is 7.667, which rounds to pixel 8.
int TIconSketch::X(double v) const { return static_cast<int>(std::lround(v * scale_)); }

TPoint TIconSketch::P(TGridPoint p) const { return {X(p.x), X(p.y)}; }

TIconSketch& TIconSketch::Pen(TColor color, double width) {
  // Rounded up from a quarter, so that small icons keep their strokes bold.
  const int pixels = std::max(1, static_cast<int>(std::floor(width * scale_ + 0.75)));
  // The whole pen is replaced, so this also undoes an earlier NoPen.
  canvas_.Pen = TPen{.Color = color, .Width = pixels, .Style = psSolid, .Mode = pmCopy};
  return *this;
}

TIconSketch& TIconSketch::NoPen() {
  // Only the style changes; colour and width stay for the next figure until Pen is called again.
  canvas_.Pen.Style = psClear;
  return *this;
}

TIconSketch& TIconSketch::Fill(TColor color) {
  canvas_.Brush.SetColor(color);
  canvas_.Brush.SetStyle(bsSolid);
  return *this;
}

TIconSketch& TIconSketch::Hatch(TColor color, TBrushStyle style) {
  canvas_.Brush.SetColor(color);
  canvas_.Brush.SetStyle(style);
  return *this;
}

TIconSketch& TIconSketch::NoFill() {
  canvas_.Brush.SetStyle(bsClear);
  return *this;
}

void TIconSketch::Polyline(const TGridPoint* points, std::size_t count) {
  std::vector<TPoint> pixels;
  for (std::size_t i = 0; i < count; ++i) pixels.push_back(P(points[i]));
  canvas_.Polyline(pixels);
  // A hairline leaves out its last pixel; a drawn line should not.
  if (canvas_.Pen.Width <= 1 && canvas_.Pen.Style != psClear && !pixels.empty())
    canvas_.SetPixel(pixels.back().x, pixels.back().y, canvas_.Pen.Color);
}

void TIconSketch::Line(std::initializer_list<TGridPoint> points) { Polyline(points.begin(), points.size()); }

void TIconSketch::Rect(double x1, double y1, double x2, double y2) { canvas_.Rectangle(X(x1), X(y1), X(x2), X(y2)); }

void TIconSketch::RoundRect(double x1, double y1, double x2, double y2, double corner) {
  // The corner is scaled like the coordinates and used as both the width and the height of the
  // rounding ellipse.
  canvas_.RoundRect(X(x1), X(y1), X(x2), X(y2), X(corner), X(corner));
}

void TIconSketch::Ellipse(double x1, double y1, double x2, double y2) { canvas_.Ellipse(X(x1), X(y1), X(x2), X(y2)); }

void TIconSketch::Polygon(const TGridPoint* points, std::size_t count) {
  std::vector<TPoint> pixels;
  for (std::size_t i = 0; i < count; ++i) pixels.push_back(P(points[i]));
  canvas_.Polygon(pixels);
}

void TIconSketch::Polygon(std::initializer_list<TGridPoint> points) { Polygon(points.begin(), points.size()); }

void TIconSketch::Bezier(std::initializer_list<TGridPoint> points) {
  std::vector<TPoint> pixels;
  for (const TGridPoint& p : points) pixels.push_back(P(p));
  canvas_.PolyBezier(pixels);
}

void TIconSketch::Arc(double x1, double y1, double x2, double y2, double from, double to) {
  const int left = X(x1), top = X(y1), right = X(x2), bottom = X(y2);
  // The centre comes from the rounded pixel box, so the rays start where the canvas will put the
  // ellipse.
  const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
  auto radial = [&](double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    // Each angle becomes a point 1000 pixels out along its ray; y is subtracted because pixel rows
    // grow downward. The long ray keeps the direction exact after rounding to integers. For
    // example, from = 90 gives (cx, cy - 1000), straight up.
    return TPoint{static_cast<int>(std::lround(cx + 1000 * std::cos(a))),
                  static_cast<int>(std::lround(cy - 1000 * std::sin(a)))};
  };
  const TPoint a = radial(from), b = radial(to);
  canvas_.Arc(left, top, right, bottom, a.x, a.y, b.x, b.y);
}

void TIconSketch::Bar(double x1, double y1, double x2, double y2, TColor color) {
  // The brush is saved and put back, so a Fill set before Bar still holds after it.
  const TBrush saved = canvas_.Brush;
  canvas_.Brush.SetColor(color);
  canvas_.Brush.SetStyle(bsSolid);
  // Thin parts keep at least one pixel at small sizes.
  const int left = X(x1), top = X(y1);
  // At 16 pixels, Bar(11.8, 0, 12.2, 24) maps 11.8 and 12.2 both to 8, and the right edge is
  // pushed to 9, one column wide.
  canvas_.FillRect({left, top, std::max(X(x2), left + 1), std::max(X(y2), top + 1)});
  canvas_.Brush = saved;
}

void TIconSketch::Gradient(double x1, double y1, double x2, double y2, TColor from, TColor to, bool vertical) {
  const TRect box{X(x1), X(y1), X(x2), X(y2)};
  const int first = vertical ? box.Top : box.Left;
  // `last` is inclusive, so the loop covers every pixel row or column of the box; an empty box
  // runs zero times.
  const int last = (vertical ? box.Bottom : box.Right) - 1;
  const TBrush saved = canvas_.Brush;
  for (int i = first; i <= last; ++i) {
    // Four rows get t = 0, 1/3, 2/3 and 1. A single row or column gets `from`.
    canvas_.Brush.SetColor(Mix(from, to, last > first ? double(i - first) / (last - first) : 0));
    canvas_.FillRect(vertical ? TRect{box.Left, i, box.Right, i + 1} : TRect{i, box.Top, i + 1, box.Bottom});
  }
  canvas_.Brush = saved;
}

void TIconSketch::DashedRect(double x1, double y1, double x2, double y2, TColor dash, TColor gap) {
  // Sides one grid unit thick, centred on the given lines; dashes of two
  // units with gaps of two.
  auto side = [&](double ax, double ay, double bx, double by, TColor color, bool dashed) {
    // A side counts as horizontal when its two y values match. A side whose end is below its start
    // has a negative length and draws nothing.
    const bool across = ay == by;
    const double length = across ? bx - ax : by - ay;
    // A solid side takes one step covering its full length. Dashes start every 4 units and are
    // clipped to the side, so a side 10 long gets 0-2, 4-6 and 8-10. Each bar reaches half a unit
    // past its ends, so the corners close.
    for (double t = 0; t < length; t += dashed ? 4 : length) {
      const double end = std::min(length, t + (dashed ? 2 : length));
      if (across) Bar(ax + t - 0.5, ay - 0.5, ax + end + 0.5, ay + 0.5, color);
      else Bar(ax - 0.5, ay + t - 0.5, ax + 0.5, ay + end + 0.5, color);
    }
  };
  // The gap colour is laid solid on all four sides first, and the dashes then go over it.
  for (bool dashed : {false, true}) {
    const TColor color = dashed ? dash : gap;
    side(x1, y1, x2, y1, color, dashed);
    side(x1, y2, x2, y2, color, dashed);
    side(x1, y1, x1, y2, color, dashed);
    side(x2, y1, x2, y2, color, dashed);
  }
}

void TIconSketch::ArrowHead(TGridPoint tip, double dx, double dy, double length, TColor color) {
  const double norm = std::hypot(dx, dy);
  dx /= norm;
  dy /= norm;
  // The base lies `length` units back from the tip. The two corners sit `half` to each side along
  // the perpendicular (-dy, dx), so the head is 1.6 lengths wide. With tip (12, 4), direction (0,
  // -1) and length 3, the base is (12, 7) and the corners are (14.4, 7) and (9.6, 7).
  const TGridPoint base{tip.x - dx * length, tip.y - dy * length};
  const double half = length * 0.8;
  // Pen and brush are saved because NoPen().Fill changes both; they are restored after the
  // polygon.
  const TPen pen = canvas_.Pen;
  const TBrush brush = canvas_.Brush;
  NoPen().Fill(color);
  Polygon({tip, {base.x - dy * half, base.y + dx * half}, {base.x + dy * half, base.y - dx * half}});
  canvas_.Pen = pen;
  canvas_.Brush = brush;
}

void TIconSketch::Sparkle(double cx, double cy, double radius, TColor color) {
  std::vector<TGridPoint> points;
  // Eight points at 45-degree steps. Even steps (right, up, left, down) reach the full radius, and
  // odd steps pull in to 0.28 of it, forming the waist between the points.
  for (int i = 0; i < 8; ++i) {
    const double a = i * std::numbers::pi / 4;
    const double r = i % 2 ? radius * 0.28 : radius;
    points.push_back({cx + r * std::cos(a), cy - r * std::sin(a)});
  }
  const TPen pen = canvas_.Pen;
  const TBrush brush = canvas_.Brush;
  NoPen().Fill(color);
  Polygon(points.data(), points.size());
  // The cross keeps a pixel of width when the points grow thin.
  Bar(cx - radius * 0.8, cy - 0.35, cx + radius * 0.8, cy + 0.35, color);
  // Each Bar restores only the brush; the cleared pen stays until the saved pen returns on the
  // next line.
  Bar(cx - 0.35, cy - radius * 0.8, cx + 0.35, cy + radius * 0.8, color);
  canvas_.Pen = pen;
  canvas_.Brush = brush;
}

void TIconSketch::Text(std::string_view utf8, double cx, double cy, double height, TColor top, TColor bottom) {
  // Drawn aliased on white paper first, so that it can be placed by its
  // ink and shaded row by row.
  const int em = std::max(6, X(height));
  // The paper is two em wide per byte of the string, not per character, plus a margin of 8. An
  // empty string still gets one byte's width.
  TBitmap paper(em * 2 * static_cast<int>(std::max<std::size_t>(utf8.size(), 1)) + 8, em * 2 + 8);
  TCanvas pen(paper);
  pen.Font.Name = "Arial";
  pen.Font.Style = fsBold;
  // With antialiasing off, glyph pixels are not blended, so testing against white separates ink
  // from paper.
  pen.Font.Quality = fqNonAntialiased;
  pen.Font.Color = clBlack;
  pen.Font.SetPixelHeight(em);
  pen.Brush.SetStyle(bsClear);
  pen.TextOut(4, 4, utf8);
  TRect ink{paper.Width(), paper.Height(), 0, 0};
  for (int y = 0; y < paper.Height(); ++y)
    for (int x = 0; x < paper.Width(); ++x)
      if (paper.GetPixel(x, y) != clWhite) {
        ink.Left = std::min(ink.Left, x);
        ink.Top = std::min(ink.Top, y);
        ink.Right = std::max(ink.Right, x + 1);
        ink.Bottom = std::max(ink.Bottom, y + 1);
      }
  if (ink.Right <= ink.Left) return;
  // Integer halving: ink 9 pixels wide centred on pixel 12 starts at 8.
  const int left = X(cx) - static_cast<int>(ink.Width() / 2);
  const int topRow = X(cy) - static_cast<int>(ink.Height() / 2);
  for (int y = ink.Top; y < ink.Bottom; ++y) {
    // Each ink row gets one colour, from t = 0 at the top row to 1 at the bottom row. Ink one row
    // high uses `top`.
    const TColor color = Mix(top, bottom, ink.Height() > 1 ? double(y - ink.Top) / double(ink.Height() - 1) : 0);
    for (int x = ink.Left; x < ink.Right; ++x)
      if (paper.GetPixel(x, y) != clWhite) bitmap_.SetPixel(left + x - ink.Left, topRow + y - ink.Top, color);
  }
}

}  // namespace kroma
