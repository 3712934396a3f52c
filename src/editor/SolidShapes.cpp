// The 3D Shapes and Ornaments menus and 2D Shapes > Column: the cube (a
// stage machine: front face, then depth), globe and cone of lines, the
// colour-interpolated rectangle, column and spheres, and the deco line,
// bar and oval. The shaded figures draw on the image in place.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "core/Canvas.h"
#include "core/Numeric.h"
#include "editor/KromaF.h"
#include "editor/Modules.h"
#include "editor/RubberBands.h"
#include "editor/ShadedFigures.h"
#include "editor/ShapeHelpers.h"
#include "editor/StageHints.h"
#include "editor/ToolSteps.h"
#include "editor/brushes/BrushSamples.h"

namespace kroma {
namespace {

void Segment(TCanvas& c, TPoint a, TPoint b) {
  c.MoveTo(a.x, a.y);
  c.LineTo(b.x, b.y);
}

TPoint Shifted(TPoint p, TPoint d) {
  return {ClampToInt(std::int64_t{p.x} + d.x), ClampToInt(std::int64_t{p.y} + d.y)};
}

// ---- Cube ----

// The front face P0..P3 and the depth edges towards FDepthPoint - P2.
void DrawCube(TKromaF& f) {
  TCanvas& c = f.Canvas();
  const auto& p = f.FCorners;
  const TPoint d{ClampToInt(std::int64_t{f.FDepthPoint.x} - p[2].x),
                 ClampToInt(std::int64_t{f.FDepthPoint.y} - p[2].y)};
  c.MoveTo(p[0].x, p[0].y);
  for (int i : {1, 2, 3, 0}) c.LineTo(p[static_cast<std::size_t>(i)].x, p[static_cast<std::size_t>(i)].y);
  // The corners the depth edges run through, and the extra edge.
  std::array<int, 5> path{};
  std::array<int, 1> extra{};
  if (d.x >= 0 && d.y <= 0) {
    path = {0, 0, 1, 2, 2};
    extra = {1};
  } else if (d.x >= 0) {
    path = {1, 1, 2, 3, 3};
    extra = {2};
  } else if (d.y > 0) {
    path = {0, 0, 3, 2, 2};
    extra = {3};
  } else if (d.y < 0) {
    path = {1, 1, 0, 3, 3};
    extra = {0};
  } else {
    return;  // straight to the left: no depth edges
  }
  // First and last corner as they are, the three between moved by d.
  auto at = [&](std::size_t i) {
    const TPoint corner = p[static_cast<std::size_t>(path[i])];
    return i == 0 || i == 4 ? corner : Shifted(corner, d);
  };
  c.MoveTo(at(0).x, at(0).y);
  for (std::size_t i = 1; i < 5; ++i) c.LineTo(at(i).x, at(i).y);
  const TPoint e = p[static_cast<std::size_t>(extra[0])];
  Segment(c, e, Shifted(e, d));
}

// The last rubber band, drawn away at its last shown end; the pen gets the
// user's mode back.
void RemoveBandRectangle(TKromaF& f) {
  TCanvas& c = f.Canvas();
  c.Pen.Mode = pmNotXor;
  c.Rectangle(f.FStartPoint.x, f.FStartPoint.y, f.FLastPoint.x, f.FLastPoint.y);
  c.Pen.Mode = f.FSavedPenMode;
}

void RemoveBandEllipse(TKromaF& f) {
  TCanvas& c = f.Canvas();
  c.Pen.Mode = pmNotXor;
  c.Ellipse(f.FStartPoint.x, f.FStartPoint.y, f.FLastPoint.x, f.FLastPoint.y);
  c.Pen.Mode = f.FSavedPenMode;
}

// The first release: the rubber band goes, the front face stays (drawn in
// the user's pen mode). The band's rectangle lies one pixel inside the
// face's right and bottom lines, so it is drawn away rather than left.
void CubeRelease(TKromaF& f, const TMouseEvent& e) {
  RemoveBandRectangle(f);
  const TPoint p0 = f.FStartPoint, p2{e.X, e.Y};
  f.FCorners = {p0, TPoint{p2.x, p0.y}, p2, TPoint{p0.x, p2.y}};
  f.FDepthPoint = p2;
  DrawCube(f);
  EnterStage(f, "cube1");
}

void Cube1Move(TKromaF& f, const TMouseEvent& e) {
  f.Canvas().Pen.Mode = pmNotXor;
  DrawCube(f);
  f.FDepthPoint = {e.X, e.Y};
  DrawCube(f);
}

void Cube1Release(TKromaF& f, const TMouseEvent&) {
  if (f.DrawsFinalFigure()) DrawCube(f);
  EnterStage(f, "cube2");
}

void CubeRestart(TKromaF& f, const TMouseEvent&) { EnterStage(f, "cube"); }

// ---- Globe and cone ----

// The outline in the user's pen mode (in pmNotXor the band was that
// outline), then ten meridians and ten parallels in every pen mode.
void GlobeRelease(TKromaF& f, const TMouseEvent& e) {
  RemoveBandEllipse(f);
  TCanvas& c = f.Canvas();
  const std::int64_t x0 = f.FStartPoint.x, y0 = f.FStartPoint.y, x = e.X, y = e.Y;
  c.Ellipse(f.FStartPoint.x, f.FStartPoint.y, e.X, e.Y);
  const std::int64_t sx = (x - x0) / 20, sy = (y - y0) / 20;
  for (std::int64_t i = 1; i <= 10; ++i) {
    c.Ellipse(ClampToInt(x0 + i * sx), ClampToInt(y0), ClampToInt(x - i * sx), ClampToInt(y));
    c.Ellipse(ClampToInt(x0), ClampToInt(y0 + i * sy), ClampToInt(x), ClampToInt(y - i * sy));
  }
}

// Lines symmetric about the image's middle column; the press and release
// give the heights and the half-widths.
void ConeRelease(TKromaF& f, const TMouseEvent& e) {
  RemoveBandLine(f, f.FLastPoint);
  TCanvas& c = f.Canvas();
  const std::int64_t w = f.Image().Width(), m = w / 2;
  const std::int64_t tx = (w - 2 * std::int64_t{f.FStartPoint.x}) / 20, bx = (w - 2 * std::int64_t{e.X}) / 20;
  const int top = f.FStartPoint.y, bottom = e.Y;
  auto at = [](std::int64_t x, int y) { return TPoint{ClampToInt(x), y}; };
  for (std::int64_t i = 0; i <= 10; ++i) {
    Segment(c, at(m + i * tx, top), at(m + i * bx, bottom));
    Segment(c, at(m - i * tx, top), at(m - i * bx, bottom));
  }
  Segment(c, at(m + 10 * tx, top), at(m - 10 * tx, top));
  Segment(c, at(m + 10 * bx, bottom), at(m - 10 * bx, bottom));
}

// ---- Shaded figures ----

void InterpRectRelease(TKromaF& f, const TMouseEvent& e) {
  RemoveBandRectangle(f);
  f.WidenImageTo24();
  CornerGradient(f.Image(), f.FStartPoint.x, f.FStartPoint.y, e.X, e.Y);
  f.ImageChanged(f.Image().BoundsRect());
}

void ColumnRelease(TKromaF& f, const TMouseEvent& e) {
  RemoveBandRectangle(f);
  f.WidenImageTo24();
  ColumnGradient(f.Image(), f.FStartPoint.x, f.FStartPoint.y, e.X, e.Y);
  f.ImageChanged(f.Image().BoundsRect());
}

// The sphere's colours: the pen and brush of the press, or with Alt the
// image under the press and the release.
void SphereColors(TKromaF& f, const TMouseEvent& e, TColor& c1, TColor& c2) {
  c1 = f.FDownPenColor;
  c2 = f.FDownBrushColor;
  if (e.Shift & ssAlt) {
    c1 = SampleNearest(f.Image(), f.FStartPoint.x, f.FStartPoint.y);
    c2 = SampleNearest(f.Image(), e.X, e.Y);
  }
}

// The band ellipse goes first (for the single sphere too: its outline
// would show around the shading).
void SphereRelease(TKromaF& f, const TMouseEvent& e) {
  RemoveBandEllipse(f);
  if (e.X == f.FStartPoint.x || e.Y == f.FStartPoint.y) return;
  TColor c1, c2;
  SphereColors(f, e, c1, c2);
  f.WidenImageTo24();
  SphereInRect(f.Image(), c1, c2, f.FStartPoint.x, f.FStartPoint.y, e.X, e.Y);
  f.ImageChanged(f.Image().BoundsRect());
}

template <TSphereRow Kind>
void SphereRowRelease(TKromaF& f, const TMouseEvent& e) {
  RemoveBandEllipse(f);
  f.Canvas().Pen.Mode = pmCopy;
  if (e.X == f.FStartPoint.x || e.Y == f.FStartPoint.y) return;
  TColor c1, c2;
  SphereColors(f, e, c1, c2);
  f.WidenImageTo24();
  SphereRow(f.Image(), Kind, c1, c2, f.FStartPoint.x, f.FStartPoint.y, e.X, e.Y);
  f.ImageChanged(f.Image().BoundsRect());
}

// ---- Deco line, bar and oval ----

// Pen widths beyond this draw the graded figures as this wide: each of
// their width / 3 passes covers the stroke again.
constexpr int kMaxDecoWidth = 1024;

// A stroke in the colour of the press, then twice as wide masked with the
// inverse of the pen, which darkens around it.
void DecoLineMove(TKromaF& f, const TMouseEvent& e) {
  TCanvas& c = f.Canvas();
  const int w = c.Pen.Width;
  c.Pen.Color = f.FDownPenColor;
  c.Pen.Mode = pmCopy;
  Segment(c, f.FLastPoint, {e.X, e.Y});
  c.Pen.Width = ClampToInt(2 * std::int64_t{w});
  c.Pen.Mode = pmMaskNotPen;
  Segment(c, f.FLastPoint, {e.X, e.Y});
  c.Pen.Width = w;
  c.Pen.Mode = f.FSavedPenMode;
}

// The colour ramp of the graded figures: from `from` towards `to` in steps
// of (from - to) / (w0 / 3), where a width below 1 counts as 1.
struct TDecoRamp {
  double r, g, b, dr, dg, db;
  TDecoRamp(TColor from, TColor to, int w0) {
    from = ColorToRGB(from);
    to = ColorToRGB(to);
    const double thirds = std::max(w0, 1) / 3.0;
    r = GetRValue(from);
    g = GetGValue(from);
    b = GetBValue(from);
    dr = (r - GetRValue(to)) / thirds;
    dg = (g - GetGValue(to)) / thirds;
    db = (b - GetBValue(to)) / thirds;
  }
  // The next colour: each channel rounded (ties to even) to its low 8 bits.
  TColor Step() {
    r -= dr;
    g -= dg;
    b -= db;
    auto byte = [](double v) { return static_cast<std::uint8_t>(SaturateRound(v) & 0xFF); };
    return RGB(byte(r), byte(g), byte(b));
  }
};

void DecoBarRelease(TKromaF& f, const TMouseEvent& e) {
  f.WidenImageTo24();
  TCanvas& c = f.Canvas();
  const int w0 = c.Pen.Width;
  const TColor pen = c.Pen.Color;
  TDecoRamp ramp(f.FDownBrushColor, pen, w0);
  c.Pen.Width = std::clamp(w0, 30, kMaxDecoWidth);
  for (int i = c.Pen.Width / 3; i > 0; --i) {
    c.Pen.Color = ramp.Step();
    Segment(c, f.FStartPoint, {e.X, e.Y});
    c.Pen.Width -= 2;
  }
  c.Pen.Width = w0;
  c.Pen.Color = pen;
}

// Ever narrower ellipses from the brush colour towards the pen colour of
// the press; the brush is left clear and the pen in the last colour.
void DecoOvalRelease(TKromaF& f, const TMouseEvent& e) {
  f.WidenImageTo24();
  RemoveBandEllipse(f);
  TCanvas& c = f.Canvas();
  c.Pen.Mode = pmCopy;
  const int w0 = c.Pen.Width;
  c.Brush.SetStyle(bsClear);
  TDecoRamp ramp(f.FDownBrushColor, f.FDownPenColor, w0);
  c.Pen.Width = std::clamp(w0, 30, kMaxDecoWidth);
  for (int i = c.Pen.Width / 3; i > 0; --i) {
    c.Pen.Width -= 2;
    c.Pen.Color = ramp.Step();
    c.Ellipse(f.FStartPoint.x, f.FStartPoint.y, e.X, e.Y);
  }
  c.Pen.Width = w0;
}

}  // namespace

void RegisterSolidShapes(TToolStepRegistry& steps) {
  steps.Register("cube", {.Move = RectangleBand, .Release = CubeRelease});
  steps.Register("cube1", {.Move = Cube1Move, .Release = Cube1Release});
  steps.Register("cube2", {.Press = CubeRestart});
  steps.Register("globe", {.Move = EllipseBand, .Release = GlobeRelease});
  steps.Register("cone", {.Move = LineBand, .Release = ConeRelease});
  steps.Register("interprect", {.Move = RectangleBand, .Release = InterpRectRelease});
  steps.Register("intercolumn", {.Move = RectangleBand, .Release = ColumnRelease});
  steps.Register("intersphere", {.Move = EllipseBand, .Release = SphereRelease});
  steps.Register("multisphere", {.Move = EllipseBand, .Release = SphereRowRelease<TSphereRow::Multi>});
  steps.Register("dropletsphere", {.Move = EllipseBand, .Release = SphereRowRelease<TSphereRow::Droplet>});
  steps.Register("wavesphere", {.Move = EllipseBand, .Release = SphereRowRelease<TSphereRow::Wave>});
  steps.Register("risingwavesphere", {.Move = EllipseBand, .Release = SphereRowRelease<TSphereRow::RisingWave>});
  steps.Register("decoline", {.Move = DecoLineMove});
  steps.Register("decobar", {.Move = LineBand, .Release = DecoBarRelease});
  steps.Register("decooval", {.Move = EllipseBand, .Release = DecoOvalRelease});
}

}  // namespace kroma
