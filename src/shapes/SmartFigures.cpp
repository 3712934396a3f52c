/*
 * Turns a shape kind and a size into drawable geometry. MakeDrawBox insets the size for the pen,
 * scales and offsets it, and stores a box with precomputed fractions. SmartFigure uses that box to
 * build a TFigure: outline parts to stroke, and a region to fill. DrawFigureOutline strokes those
 * parts on a canvas, and UserFigure builds a figure from free vertices. The anonymous TBuilder
 * appends each part to the outline as it makes that part's region, so stroke order follows
 * construction order. Fill and stroke can differ: wire-frame kinds fill only a silhouette but
 * stroke every inner edge.
 */
#include "shapes/SmartFigures.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/Canvas.h"
#include "core/Numeric.h"

namespace kroma {
namespace {

// These are the kinds whose box MakeDrawBox squares around its centre; SmartFigure then draws them
// with the same code as their free kinds.
bool IsSquareKind(TkelShapeType kind) {
  return kind == TkelShapeType::kstSquare || kind == TkelShapeType::kstRoundSquare ||
         kind == TkelShapeType::kstCircle;
}

// Builds a figure: outline parts in order, and the region.
class TBuilder {
 public:
  // Gathers everything the builder calls append; SmartFigure moves it out once the case is done.
  TFigure figure;

  // Stores the vertices as an outline part, then builds the region from that stored copy. Winding
  // fill counts any area the outline winds around a nonzero number of times as inside.
  TRegion Polygon(std::initializer_list<TPoint> points) {
    TFigurePart part{.kind = TFigurePart::Polygon};
    part.points.assign(points);
    figure.outline.push_back(std::move(part));
    return TRegion::Polygon(figure.outline.back().points, fmWinding);
  }
  // A polygon that is its own region.
  void Solid(std::initializer_list<TPoint> points) { figure.region = Polygon(points); }
  // A wire-frame polygon filled through a separate silhouette.
  void Wire(std::initializer_list<TPoint> outline, std::initializer_list<TPoint> silhouette) {
    Polygon(outline);
    // The silhouette becomes the fill region only and is never added to the outline, so only the
    // wire edges are stroked.
    const std::vector<TPoint> s(silhouette);
    figure.region = TRegion::Polygon(s, fmWinding);
  }
  // Rectangle, Ellipse and RoundRect each append a boxed part and return the matching region
  // without setting figure.region; the caller either assigns it or passes it to Join.
  TRegion Rectangle(int l, int t, int r, int b) {
    figure.outline.push_back({.kind = TFigurePart::Rectangle, .box = {l, t, r, b}});
    return TRegion::Rect({l, t, r, b});
  }
  TRegion Ellipse(int l, int t, int r, int b) {
    figure.outline.push_back({.kind = TFigurePart::Ellipse, .box = {l, t, r, b}});
    return TRegion::Ellipse({l, t, r, b});
  }
  TRegion RoundRect(int l, int t, int r, int b, int cw, int ch) {
    figure.outline.push_back({.kind = TFigurePart::RoundRect, .box = {l, t, r, b}, .cornerW = cw, .cornerH = ch});
    return TRegion::RoundRect({l, t, r, b}, cw, ch);
  }
  // Parts drawn in the list's order (a braced list is evaluated in order),
  // their regions combined left to right.
  void Join(TRegionOp op, std::initializer_list<TRegion> parts) {
    // Starts from the first region, so the list must not be empty. With rgnXor each later part
    // toggles coverage, which is how holes are cut: outer ellipse xor inner ellipse leaves a ring.
    TRegion region = *parts.begin();
    for (auto it = parts.begin() + 1; it != parts.end(); ++it) region = TRegion::Combine(region, *it, op);
    figure.region = region;
  }
  // Appends an outline part only. The bowl cases set their own region by ANDing an ellipse with a
  // half rectangle.
  void Pie(int l, int t, int r, int b, TPoint start, TPoint end) {
    figure.outline.push_back({.kind = TFigurePart::Pie, .box = {l, t, r, b}, .start = start, .end = end});
  }
};

TRegion And(const TRegion& a, const TRegion& b) { return TRegion::Combine(a, b, rgnAnd); }

}  // namespace

// Shrinks the size so the pen fits inside, then scales and offsets it. For example, width 100,
// height 60, pen 3, scale 1 and offset 0 give w 98, h 58, X = Y = 1, R 98 and B 58.
TDrawBox MakeDrawBox(TkelShapeType kind, int width, int height, int penWidth, double scaleX, double scaleY,
                     int offsetX, int offsetY) {
  // A negative pen width counts as no pen.
  const int p = std::max(penWidth, 0);
  TDrawBox b;
  // The subtraction is done in 64 bits. Pen 1 keeps the full size (100 - 1 + 1); pen 0 would give
  // 101, so the block below takes that pixel back, and both end at 100.
  std::int64_t w = std::int64_t{width} - p + 1, h = std::int64_t{height} - p + 1;
  if (p == 0) {
    --w;
    --h;
  }
  // p / 2 is integer division done before scaling, so pen 3 moves the box in by 1 pixel and pen 1
  // by none.
  b.X = RoundToInt(static_cast<double>(p / 2) * scaleX + offsetX, "shape box");
  b.Y = RoundToInt(static_cast<double>(p / 2) * scaleY + offsetY, "shape box");
  b.W = RoundToInt(static_cast<double>(w) * scaleX, "shape box");
  b.H = RoundToInt(static_cast<double>(h) * scaleY, "shape box");
  // M, the shorter side, sizes the square kinds and the rounded corners.
  b.M = std::min(b.W, b.H);
  if (IsSquareKind(kind)) {
    // Centres the square in the box: W 100 and H 60 give M 60 and move X right by 20.
    b.X += (b.W - b.M) / 2;
    b.Y += (b.H - b.M) / 2;
    b.W = b.H = b.M;
  }
  // The fractions are taken after any squaring and are truncated, so W 100 gives w3 33 and w16 6.
  b.w2 = b.W / 2, b.w3 = b.W / 3, b.w4 = b.W / 4, b.w8 = b.W / 8, b.w16 = b.W / 16;
  b.h2 = b.H / 2, b.h3 = b.H / 3, b.h4 = b.H / 4, b.h8 = b.H / 8, b.h16 = b.H / 16;
  // At scale 1, R and B are the last pixel inside (X + W - 1). Many polygon cases use them, while
  // the single rectangle, round-rect and ellipse kinds use the exclusive X + W.
  b.R = b.X + b.W - RoundToInt(scaleX, "shape scale");
  b.B = b.Y + b.H - RoundToInt(scaleY, "shape scale");
  return b;
}

// Builds one kind's figure from an already prepared box. Square kinds are only squared in
// MakeDrawBox, so the box must come from it with the same kind.
TFigure SmartFigure(TkelShapeType kind, const TDrawBox& d) {
  const int X = d.X, Y = d.Y, W = d.W, H = d.H, M = d.M, R = d.R, B = d.B;
  const int w2 = d.w2, w3 = d.w3, w4 = d.w4, w8 = d.w8, w16 = d.w16;
  const int h2 = d.h2, h3 = d.h3, h4 = d.h4, h8 = d.h8, h16 = d.h16;
  TBuilder f;
  using K = TkelShapeType;
  switch (kind) {
    case K::kstRectangle:
    case K::kstSquare: f.figure.region = f.Rectangle(X, Y, X + W, Y + H); break;
    case K::kstRoundRect:
    // The corner size is a quarter of the shorter side (M 60 gives 15), so corners stay round on
    // long boxes.
    case K::kstRoundSquare: f.figure.region = f.RoundRect(X, Y, X + W, Y + H, M / 4, M / 4); break;
    case K::kstEllipse:
    case K::kstCircle: f.figure.region = f.Ellipse(X, Y, X + W, Y + H); break;
    // The two diagonals cross at the centre, giving two triangles that meet at a point, one on the
    // left and one on the right; kstValveUp puts them at the top and bottom instead.
    case K::kstValve: f.Solid({{X, Y}, {R, B}, {R, Y}, {X, B}}); break;
    case K::kstValveUp: f.Solid({{X, Y}, {R, Y}, {X, B}, {R, B}}); break;
    case K::kstHouse: f.Solid({{X + w2, Y}, {R, Y + h2}, {R, B}, {X, B}, {X, Y + h2}}); break;
    case K::kstTriangleRight: f.Solid({{X, Y}, {R, Y + h2}, {X, B}}); break;
    case K::kstTriangleUp: f.Solid({{X + w2, Y}, {R, B}, {X, B}}); break;
    case K::kstTriangleLeft: f.Solid({{R, Y}, {R, B}, {X, Y + h2}}); break;
    case K::kstTriangleDown: f.Solid({{X, Y}, {R, Y}, {X + w2, B}}); break;
    case K::kstArrowRight:
      // With W 100 and H 60, the shaft runs from y 27 to 33 (h2 30, plus or minus h16 3) and the
      // head starts at x 74 (W - w4 - 1). These four arrows use X + W - 1 rather than R, and the
      // two agree only when scaleX rounds to 1.
      f.Solid({{X, Y + h2 - h16},
               {X + W - w4 - 1, Y + h2 - h16},
               {X + W - w4 - 1, Y},
               {X + W - 1, Y + h2},
               {X + W - w4 - 1, Y + H - 1},
               {X + W - w4 - 1, Y + h2 + h16},
               {X, Y + h2 + h16}});
      break;
    case K::kstArrowUp:
      f.Solid({{X + w2 - w16, Y + H - 1},
               {X + w2 - w16, Y + h4},
               {X, Y + h4},
               {X + w2, Y},
               {X + W - 1, Y + h4},
               {X + w2 + w16, Y + h4},
               {X + w2 + w16, Y + H - 1}});
      break;
    case K::kstArrowLeft:
      f.Solid({{X + W - 1, Y + h2 - h16},
               {X + w4, Y + h2 - h16},
               {X + w4, Y},
               {X, Y + h2},
               {X + w4, Y + H - 1},
               {X + w4, Y + h2 + h16},
               {X + W - 1, Y + h2 + h16}});
      break;
    case K::kstArrowDown:
      f.Solid({{X + w2 - w16, Y},
               {X + w2 - w16, Y + H - h4 - 1},
               {X, Y + H - h4 - 1},
               {X + w2, Y + H - 1},
               {X + W - 1, Y + H - h4 - 1},
               {X + w2 + w16, Y + H - h4 - 1},
               {X + w2 + w16, Y}});
      break;
    case K::kstArrowUpDown:
      // Ten vertices: the heads fill the top and bottom eighths, and the shaft is inset by w8 on
      // each side.
      f.Solid({{X + w2, Y},
               {X, Y + h8},
               {X + w8, Y + h8},
               {X + w8, B - h8},
               {X, B - h8},
               {X + w2, B},
               {R, B - h8},
               {R - w8, B - h8},
               {R - w8, Y + h8},
               {R, Y + h8}});
      break;
    case K::kstArrowLeftRight:
      f.Solid({{X, Y + h2},
               {X + w8, B},
               {X + w8, B - h8},
               {R - w8, B - h8},
               {R - w8, B},
               {R, Y + h2},
               {R - w8, Y},
               {R - w8, Y + h8},
               {X + w8, Y + h8},
               {X + w8, Y}});
      break;
    case K::kstDiamond: f.Solid({{X + w2, Y}, {X + W - 1, Y + h2}, {X + w2, Y + H - 1}, {X, Y + h2}}); break;
    case K::kstOctagon:
      // Each corner is cut a third of the way along its sides; W 90 puts the top cuts at 30 and
      // 59.
      f.Solid({{X + w3, Y},
               {X + W - w3 - 1, Y},
               {X + W - 1, Y + h3},
               {X + W - 1, Y + H - h3 - 1},
               {X + W - w3 - 1, Y + H - 1},
               {X + w3, Y + H - 1},
               {X, Y + H - h3 - 1},
               {X, Y + h3}});
      break;
    case K::kstHexagon:
      f.Solid({{X + w2, Y}, {R, Y + h4}, {R, B - h4}, {X + w2, B}, {X, B - h4}, {X, Y + h4}});
      break;
    case K::kstHexagonFlat:
      f.Solid({{X + w4, Y}, {R - w4, Y}, {R, Y + h2}, {R - w4, B}, {X + w4, B}, {X, Y + h2}});
      break;
    case K::kstUBarUp:
      // The U bars are eight-vertex outlines whose walls and base are a quarter of the box thick.
      f.Solid({{X, Y}, {X, B}, {R, B}, {R, Y}, {R - w4, Y}, {R - w4, B - h4}, {X + w4, B - h4}, {X + w4, Y}});
      break;
    case K::kstUBarLeft:
      f.Solid({{X, Y}, {R, Y}, {R, B}, {X, B}, {X, B - h4}, {R - w4, B - h4}, {R - w4, Y + h4}, {X, Y + h4}});
      break;
    case K::kstUBarDown:
      f.Solid({{X, Y}, {X, B}, {X + w4, B}, {X + w4, Y + h4}, {R - w4, Y + h4}, {R - w4, B}, {R, B}, {R, Y}});
      break;
    case K::kstUBarRight:
      f.Solid({{X, Y}, {X, B}, {R, B}, {R, B - h4}, {X + w4, B - h4}, {X + w4, Y + h4}, {R, Y + h4}, {R, Y}});
      break;
    case K::kstChairLeft:
      f.Solid({{R, Y},
               {R - w4, Y},
               {R - w4, Y + h2},
               {X, Y + h2},
               {X, B},
               {X + w4, B},
               {X + w4, B - h4},
               {R - w4, B - h4},
               {R - w4, B},
               {R, B}});
      break;
    case K::kstChairRight:
      f.Solid({{X, Y},
               {X + w4, Y},
               {X + w4, Y + h2},
               {R, Y + h2},
               {R, B},
               {R - w4, B},
               {R - w4, B - h4},
               {X + w4, B - h4},
               {X + w4, B},
               {X, B}});
      break;
    case K::kstBowlLeft:
      // The pie's start and end points lie on the middle column, at the top and bottom. The region
      // is the ellipse ANDed with the left half rectangle, because the pie part carries no region.
      f.Pie(X, Y, X + W, Y + H, {X + w2, Y}, {X + w2, Y + H});
      f.figure.region = And(TRegion::Ellipse({X, Y, X + W, Y + H}), TRegion::Rect({X, Y, X + w2, Y + H}));
      break;
    case K::kstBowlRight:
      // Start and end are swapped compared with kstBowlLeft, and the right half rectangle does the
      // clipping.
      f.Pie(X, Y, X + W, Y + H, {X + w2, Y + H}, {X + w2, Y});
      f.figure.region = And(TRegion::Ellipse({X, Y, X + W, Y + H}), TRegion::Rect({X + w2, Y, X + W, Y + H}));
      break;
    case K::kstBowlDown:
      // The vertical bowls put their pie points on the middle row instead.
      f.Pie(X, Y, X + W, Y + H, {X, Y + h2}, {X + W, Y + h2});
      f.figure.region = And(TRegion::Ellipse({X, Y, X + W, Y + H}), TRegion::Rect({X, Y + h2, X + W, Y + H}));
      break;
    case K::kstBowlUp:
      f.Pie(X, Y, X + W, Y + H, {X + W, Y + h2}, {X, Y + h2});
      f.figure.region = And(TRegion::Ellipse({X, Y, X + W, Y + H}), TRegion::Rect({X, Y, X + W, Y + h2}));
      break;
    case K::kstIBar:
      f.Solid({{X, Y},
               {R, Y},
               {R, Y + h4},
               {R - w4, Y + h4},
               {R - w4, B - h4},
               {R, B - h4},
               {R, B},
               {X, B},
               {X, B - h4},
               {X + w4, B - h4},
               {X + w4, Y + h4},
               {X, Y + h4}});
      break;
    case K::kstHBar:
      f.Solid({{X, Y},
               {X + w4, Y},
               {X + w4, Y + h4},
               {R - w4, Y + h4},
               {R - w4, Y},
               {R, Y},
               {R, B},
               {R - w4, B},
               {R - w4, B - h4},
               {X + w4, B - h4},
               {X + w4, B},
               {X, B}});
      break;
    case K::kst4Point:
      // The four corner points alternate with side midpoints pulled a quarter of the way towards
      // the centre.
      f.Solid({{X, Y},
               {X + w2, Y + h4},
               {R, Y},
               {R - w4, Y + h2},
               {R, B},
               {X + w2, B - h4},
               {X, B},
               {X + w4, Y + h2}});
      break;
    case K::kstWaggle:
      // Sixteen vertices alternate between the edge and points an eighth or a quarter inside it.
      f.Solid({{X, Y},
               {X + w4, Y + h8},
               {X + w2, Y},
               {R - w4, Y + h8},
               {R, Y},
               {R - w8, Y + h4},
               {R, Y + h2},
               {R - w8, B - h4},
               {R, B},
               {R - w4, B - h8},
               {X + w2, B},
               {X + w4, B - h8},
               {X, B},
               {X + w8, B - h4},
               {X, Y + h2},
               {X + w8, Y + h4}});
      break;
    // Both ellipse outlines are stroked, so their arcs cross inside the shape, while the fill is
    // their union.
    case K::kstCloudLeft: f.Join(rgnOr, {f.Ellipse(X, Y, R - w4, B - h4), f.Ellipse(X + w4, Y + h4, R, B)}); break;
    case K::kstCloudRight: f.Join(rgnOr, {f.Ellipse(X + w4, Y, R, B - h4), f.Ellipse(X, Y + h4, R - w4, B)}); break;
    case K::kstDoubleOval: f.Join(rgnOr, {f.Ellipse(X, Y, X + w2, B), f.Ellipse(X + w2, Y, R, B)}); break;
    case K::kstDoubleOvalV: f.Join(rgnOr, {f.Ellipse(X, Y, R, Y + h2), f.Ellipse(X, Y + h2, R, B)}); break;
    // Outer xor inner leaves a ring whose hole is inset a quarter on every side.
    case K::kstTorus: f.Join(rgnXor, {f.Ellipse(X, Y, R, B), f.Ellipse(X + w4, Y + h4, R - w4, B - h4)}); break;
    case K::kstFrame: f.Join(rgnXor, {f.Rectangle(X, Y, R, B), f.Rectangle(X + w4, Y + h4, R - w4, B - h4)}); break;
    // Works like kstFrame, but with a border an eighth wide.
    case K::kstFrameNarrow: f.Join(rgnXor, {f.Rectangle(X, Y, R, B), f.Rectangle(X + w8, Y + h8, R - w8, B - h8)}); break;
    case K::kstLBarUpLeft: f.Solid({{X, Y}, {R, Y}, {R, Y + h4}, {X + w4, Y + h4}, {X + w4, B}, {X, B}}); break;
    case K::kstLBarUpRight: f.Solid({{X, Y}, {R, Y}, {R, B}, {R - h4, B}, {R - h4, Y + h4}, {X, Y + h4}}); break;
    case K::kstLBarLeft: f.Solid({{X, Y}, {X, B}, {R, B}, {R, B - h4}, {X + w4, B - h4}, {X + w4, Y}}); break;
    case K::kstLBarRight: f.Solid({{R, Y}, {R, B}, {X, B}, {X, B - h4}, {R - h4, B - h4}, {R - h4, Y}}); break;
    case K::kst2HoleHoriz:
      // Xoring three parts leaves two holes side by side inside the outer ellipse, each inset an
      // eighth within its half.
      f.Join(rgnXor, {f.Ellipse(X, Y, R, B), f.Ellipse(X + w8, Y + h4, X + w2 - w8, B - h4), f.Ellipse(X + w2 + w8, Y + h4, R - w8, B - h4)});
      break;
    case K::kst2HoleVert:
      f.Join(rgnXor, {f.Ellipse(X, Y, R, B), f.Ellipse(X + w4, Y + h8, R - w4, Y + h2 - h8), f.Ellipse(X + w4, Y + h2 + h8, R - w4, B - h8)});
      break;
    case K::kstCubeUpRight:
      // The outline walks the front face, the side face and the top face, retracing the shared
      // edges; the six-point silhouette is what gets filled.
      f.Wire({{R - w3, Y + h3},
              {X, Y + h3},
              {X, B},
              {R - w3, B},
              {R - w3, Y + h3},
              {R, Y},
              {R, B - h3},
              {R - w3, B},
              {R - w3, Y + h3},
              {X, Y + h3},
              {X + w3, Y},
              {R, Y}},
             {{X, B}, {R - w3, B}, {R, B - h3}, {R, Y}, {X + w3, Y}, {X, Y + h3}});
      break;
    case K::kstCubeUpLeft:
      f.Wire({{X + w3, Y + h3},
              {R, Y + h3},
              {R, B},
              {X + w3, B},
              {X + w3, Y + h3},
              {X, Y},
              {X, B - h3},
              {X + w3, B},
              {X + w3, Y + h3},
              {R, Y + h3},
              {R - w3, Y},
              {X, Y}},
             {{X, Y}, {X, B - h3}, {X + w3, B}, {R, B}, {R, Y + h3}, {R - w3, Y}});
      break;
    case K::kstCubeDownRight:
      f.Wire({{R - w3, B - h3},
              {X, B - h3},
              {X, Y},
              {R - w3, Y},
              {R - w3, B - h3},
              {R - w3, Y},
              {R, Y + h3},
              {R, B},
              {R - w3, B - h3},
              {X, B - h3},
              {X + w3, B},
              {R, B}},
             {{X, Y}, {X, B - h3}, {X + w3, B}, {R, B}, {R, Y + h3}, {R - w3, Y}});
      break;
    case K::kstCubeDownLeft:
      f.Wire({{X + w3, B - h3},
              {R, B - h3},
              {R, Y},
              {X + w3, Y},
              {X + w3, B - h3},
              {X + w3, Y},
              {X, Y + h3},
              {X, B},
              {X + w3, B - h3},
              {R, B - h3},
              {R - w3, B},
              {X, B}},
             {{X, Y + h3}, {X, B}, {R - w3, B}, {R, B - h3}, {R, Y}, {X + w3, Y}});
      break;
    case K::kstCubeHalf:
      // The front face is only a third tall, so the top edge sits at B - 2 * h3 rather than Y.
      f.Wire({{R - w3, B - h3},
              {X, B - h3},
              {X, B},
              {R - w3, B},
              {R - w3, B - h3},
              {R, B - 2 * h3},
              {R, B - h3},
              {R - w3, B},
              {R - w3, B - h3},
              {X, B - h3},
              {X + w3, B - 2 * h3},
              {R, B - 2 * h3}},
             {{X, B}, {R - w3, B}, {R, B - h3}, {R, B - 2 * h3}, {X + w3, B - 2 * h3}, {X, B - h3}});
      break;
    case K::kstRoofRight:
      // The roofs and the pyramid follow the same wire scheme with fewer faces; each silhouette
      // lists only the outer corners.
      f.Wire({{R - w3, B}, {R - w3, Y + h3}, {X, B}, {R - w3, B}, {R, B - h3}, {R, Y}, {R - w3, Y + h3}},
             {{X, B}, {R - w3, B}, {R, B - h3}, {R, Y}, {R - w3, Y + h3}});
      break;
    case K::kstRoofLeft:
      f.Wire({{X, Y + h3}, {X, B}, {R - w3, B}, {X, Y + h3}, {X + w3, Y}, {R, B - h3}, {R - w3, B}},
             {{X, Y + h3}, {X, B}, {R - w3, B}, {R, B - h3}, {X + w3, Y}});
      break;
    case K::kstRoofFront:
      f.Wire({{R - w3, B}, {R, Y}, {X + w3, Y}, {X, B}, {R - w3, B}, {R, B - h3}, {R, Y}},
             {{X, B}, {R - w3, B}, {R, B - h3}, {R, Y}, {X + w3, Y}});
      break;
    case K::kstRoofBack:
      f.Wire({{R - w3, B}, {R - w3, Y}, {X, Y}, {X, B}, {R - w3, B}, {R, B - h3}, {R - w3, Y}},
             {{X, B}, {R - w3, B}, {R, B - h3}, {R - w3, Y}, {X, Y}});
      break;
    case K::kstPyramid:
      f.Wire({{R - w3, B}, {X + w2, Y}, {X, B}, {R - w3, B}, {R, B - h3}, {X + w2, Y}},
             {{X, B}, {R - w3, B}, {R, B - h3}, {X + w2, Y}});
      break;
    case K::kstMoret:
      // Twenty vertices are traced once around, with steps of an eighth and a quarter.
      f.Solid({{X, Y},
               {X, Y + h4},
               {X + w8, Y + h4},
               {X + w8, B - h4},
               {X, B - h4},
               {X, B},
               {X + w4, B},
               {X + w4, B - h8},
               {R - w4, B - h8},
               {R - w4, B},
               {R, B},
               {R, B - h4},
               {R - w8, B - h4},
               {R - w8, Y + h4},
               {R, Y + h4},
               {R, Y},
               {R - w4, Y},
               {R - w4, Y + h8},
               {X + w4, Y + h8},
               {X + w4, Y}});
      break;
    case K::kstZ:
      f.Solid({{X, Y},
               {X, Y + h4},
               {R - w3, Y + h4},
               {X, B - h4},
               {X, B},
               {R, B},
               {R, B - h4},
               {X + w3, B - h4},
               {R, Y + h4},
               {R, Y}});
      break;
    case K::kstN:
      f.Solid({{X, Y},
               {X, B},
               {X + w4, B},
               {X + w4, Y + h3},
               {R - w4, B},
               {R, B},
               {R, Y},
               {R - w4, Y},
               {R - w4, B - h3},
               {X + w4, Y}});
      break;
    case K::kstMatta:
      // The outline passes through the centre (X + w2, Y + h2) four times, so its four arms meet
      // at that one point.
      f.Solid({{X, Y},
               {X, Y + h4},
               {X + w2, Y + h2},
               {X, B - h4},
               {X, B},
               {X + w4, B},
               {X + w2, Y + h2},
               {R - w4, B},
               {R, B},
               {R, B - h4},
               {X + w2, Y + h2},
               {R, Y + h4},
               {R, Y},
               {R - w4, Y},
               {X + w2, Y + h2},
               {X + w4, Y}});
      break;
    // An ellipse ORed with a half rectangle: the rectangle squares off one half, and the side
    // named in the kind stays round.
    case K::kstPistacheTop: f.Join(rgnOr, {f.Ellipse(X, Y, R, B), f.Rectangle(X, Y + h2, R, B)}); break;
    case K::kstPistacheBottom: f.Join(rgnOr, {f.Ellipse(X, Y, R, B), f.Rectangle(X, Y, R, Y + h2)}); break;
    case K::kstPistacheLeft: f.Join(rgnOr, {f.Ellipse(X, Y, R, B), f.Rectangle(X + w2, Y, R, B)}); break;
    case K::kstPistacheRight: f.Join(rgnOr, {f.Ellipse(X, Y, R, B), f.Rectangle(X, Y, X + w2, B)}); break;
    // Rectangle xor ellipse cuts an elliptic hole, inset a quarter for kst1Hole and an eighth for
    // kst1HoleBig.
    case K::kst1Hole: f.Join(rgnXor, {f.Rectangle(X, Y, R, B), f.Ellipse(X + w4, Y + h4, R - w4, B - h4)}); break;
    case K::kst1HoleBig: f.Join(rgnXor, {f.Rectangle(X, Y, R, B), f.Ellipse(X + w8, Y + h8, R - w8, B - h8)}); break;
    case K::kstflower:
      // Four overlapping ellipses (left, top, right, bottom) are ORed into one fill, and all four
      // outlines are stroked.
      f.Join(rgnOr, {f.Ellipse(X, Y + h3, X + w2, B - h3), f.Ellipse(X + w3, Y, R - w3, Y + h2), f.Ellipse(X + w2, Y + h3, R, B - h3), f.Ellipse(X + w3, Y + h2, R - w3, B)});
      break;
    case K::kstFatArrowUp:
      // The fat arrows inset the shaft only an eighth from each side, with a head an eighth deep.
      f.Solid({{X + w8, B}, {X + w8, Y + h8}, {X, Y + h8}, {X + w2, Y}, {R, Y + h8}, {R - w8, Y + h8}, {R - w8, B}});
      break;
    case K::kstFatArrowLeft:
      f.Solid({{R, Y + h8}, {X + w8, Y + h8}, {X + w8, Y}, {X, Y + h2}, {X + w8, B}, {X + w8, B - h8}, {R, B - h8}});
      break;
    case K::kstFatArrowDown:
      f.Solid({{X + w8, Y}, {X + w8, B - h8}, {X, B - h8}, {X + w2, B}, {R, B - h8}, {R - w8, B - h8}, {R - w8, Y}});
      break;
    case K::kstFatArrowRight:
      f.Solid({{X, Y + h8}, {R - w8, Y + h8}, {R - w8, Y}, {R, Y + h2}, {R - w8, B}, {R - w8, B - h8}, {X, B - h8}});
      break;
    // There is no built-in geometry here, so the outline and region stay at their defaults; user
    // shapes come from UserFigure.
    case K::kstUser: break;
  }
  return std::move(f.figure);
}

// An open polyline is only stroked and its region stays default; a closed polygon also gets a
// winding-fill region.
TFigure UserFigure(std::vector<TPoint> vertices, bool polyline) {
  TFigure figure;
  if (polyline) {
    figure.outline.push_back({.kind = TFigurePart::Polyline, .points = std::move(vertices)});
    return figure;
  }
  // The region is built before the vertices are moved into the part; in the other order it would
  // be built from the moved-from vector.
  figure.region = TRegion::Polygon(vertices, fmWinding);
  figure.outline.push_back({.kind = TFigurePart::Polygon, .points = std::move(vertices)});
  return figure;
}

// Strokes each part in stored order with the canvas's current pen and brush. The region is not
// used here.
void DrawFigureOutline(TCanvas& canvas, const TFigure& figure) {
  for (const TFigurePart& p : figure.outline) {
    const TRect& b = p.box;
    switch (p.kind) {
      case TFigurePart::Rectangle: canvas.Rectangle(b); break;
      // The corner sizes are the ones stored in the part; SmartFigure sets both to M / 4.
      case TFigurePart::RoundRect: canvas.RoundRect(b.Left, b.Top, b.Right, b.Bottom, p.cornerW, p.cornerH); break;
      case TFigurePart::Ellipse: canvas.Ellipse(b); break;
      case TFigurePart::Pie:
        canvas.Pie(b.Left, b.Top, b.Right, b.Bottom, p.start.x, p.start.y, p.end.x, p.end.y);
        break;
      case TFigurePart::Polygon: canvas.Polygon(p.points); break;
      case TFigurePart::Polyline: canvas.Polyline(p.points); break;
    }
  }
}

}  // namespace kroma
