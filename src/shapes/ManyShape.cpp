/*
 * Paints the many-shape gadget: one of thirteen figures with an optional offset shadow, a surface
 * fill and an outline. ManyShapeRects splits the control's box into the figure's rectangle and the
 * shadow's rectangle. TFigureDraw draws a figure in a rectangle or gives its region, which the
 * stipple, image and gradient fills use to clip. PaintManyShape works in a fixed order: shadow,
 * then surface, then the outline with a clear brush on top. TKeep puts the canvas's pen, brush and
 * clip back when it returns. The range setters return false and keep the old value when given a
 * value outside their range.
 */
#include "shapes/ManyShape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "core/Numeric.h"
#include "core/Region.h"

namespace kroma {
namespace {

using G = TGPShapeType;

template <typename Enum, std::size_t N>
std::optional<Enum> ByName(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<Enum>(i);
  return std::nullopt;
}

constexpr std::array<std::string_view, 13> kShapes = {
    "gstRectangle", "gstSquare", "gstRoundRect",     "gstRoundSquare",    "gstEllipse",     "gstCircle",
    "gstDiamond",   "gstStar",   "gstPolyGon",       "gstTriangleLeft",   "gstTriangleRight", "gstTriangleUp",
    "gstTriangleDown"};
constexpr std::array<std::string_view, 6> kSurfaces = {"stBrushTransparent", "stBrushOpaque", "stBrushImage",
                                                       "stGradientFill", "stBrush50PercentOpaque",
                                                       "stBrush25PercentOpaque"};
constexpr std::array<std::string_view, 4> kDirections = {"gdUp", "gdDown", "gdLeft", "gdRight"};
constexpr std::array<std::string_view, 5> kOrients = {"soNone", "soLowerRight", "soUpperRight", "soUpperLeft",
                                                      "soLowerLeft"};
constexpr std::array<std::string_view, 3> kFills = {"sfSolid", "sf25Percent", "sf50Percent"};

// These kinds keep their width equal to their height unless Aligned is set.
bool SquareKind(G g) { return g == G::gstSquare || g == G::gstRoundSquare || g == G::gstCircle; }

// The figure as a canvas drawing and as a region.
struct TFigureDraw {
  const TManyShape& s;
  TRect r;

  // Both corner axes come from the longer side: with Width 100, Height 60 and RoundPerc 25, the
  // corner is 100 * 25 / 100 = 25.
  int Corner() const {
    return TruncToInt(std::max(s.Width, s.Height) * static_cast<double>(s.RoundPerc) / 100, "corner");
  }
  std::vector<TPoint> Polygon() const {
    // The vertices use w - 1 and h - 1 so the points stay on the last column and row inside r.
    const int L = r.Left, T = r.Top, w = r.Right - r.Left, h = r.Bottom - r.Top;
    switch (s.Shape()) {
      case G::gstDiamond: return {{L + w / 2, T}, {L + w - 1, T + h / 2}, {L + w / 2, T + h - 1}, {L, T + h / 2}};
      case G::gstTriangleLeft: return {{L + w - 1, T}, {L + w - 1, T + h - 1}, {L, T + h / 2}};
      case G::gstTriangleRight: return {{L, T}, {L + w - 1, T + h / 2}, {L, T + h - 1}};
      case G::gstTriangleUp: return {{L + w / 2, T}, {L, T + h - 1}, {L + w - 1, T + h - 1}};
      case G::gstTriangleDown: return {{L, T}, {L + w / 2, T + h - 1}, {L + w - 1, T}};
      case G::gstStar:
      case G::gstPolyGon: return ManyShapeVectorPoints(s, r);
      default: return {};
    }
  }
  void Draw(TCanvas& c) const {
    switch (s.Shape()) {
      case G::gstRectangle:
      case G::gstSquare: c.Rectangle(r); break;
      case G::gstRoundRect:
      case G::gstRoundSquare: c.RoundRect(r.Left, r.Top, r.Right, r.Bottom, Corner(), Corner()); break;
      case G::gstEllipse:
      case G::gstCircle: c.Ellipse(r); break;
      default: c.Polygon(Polygon()); break;
    }
  }
  TRegion Region() const {
    switch (s.Shape()) {
      case G::gstRectangle:
      case G::gstSquare: return TRegion::Rect(r);
      case G::gstRoundRect:
      case G::gstRoundSquare: return TRegion::RoundRect(r, Corner(), Corner());
      case G::gstEllipse:
      case G::gstCircle: return TRegion::Ellipse(r);
      default: {
        const std::vector<TPoint> p = Polygon();
        return TRegion::Polygon(p, fmAlternate);
      }
    }
  }
};

// The canvas state a paint changes, put back at the end.
class TKeep {
 public:
  // Copies the pen, brush and clip at construction; the destructor restores them on every return
  // path.
  explicit TKeep(TCanvas& c) : c_(c), pen_(c.Pen), brush_(c.Brush), clip_(c.ClipRegion()) {}
  ~TKeep() {
    c_.Pen = pen_;
    c_.Brush = brush_;
    c_.SetClipRegion(clip_);
  }
  TKeep(const TKeep&) = delete;
  TKeep& operator=(const TKeep&) = delete;
  // Clips to `region` within what was clipped before.
  void ClipTo(const TRegion& region) {
    // Intersecting with the saved clip keeps the caller's clip in force; with no saved clip the
    // region clips on its own.
    c_.SetClipRegion(clip_ ? TRegion::Combine(*clip_, region, rgnAnd) : region);
  }
  void Unclip() { c_.SetClipRegion(clip_); }
  const std::optional<TRegion>& Clip() const { return clip_; }

 private:
  TCanvas& c_;
  TPen pen_;
  TBrush brush_;
  std::optional<TRegion> clip_;
};

TRect Moved(const TRect& r, TPoint o) { return {r.Left + o.x, r.Top + o.y, r.Right + o.x, r.Bottom + o.y}; }

}  // namespace

std::string_view GPShapeTypeName(TGPShapeType t) { return kShapes[static_cast<std::size_t>(t)]; }
std::optional<TGPShapeType> GPShapeTypeByName(std::string_view n) { return ByName<TGPShapeType>(kShapes, n); }
std::string_view SurfaceTypeName(TSurfaceType t) { return kSurfaces[static_cast<std::size_t>(t)]; }
std::optional<TSurfaceType> SurfaceTypeByName(std::string_view n) { return ByName<TSurfaceType>(kSurfaces, n); }
std::string_view FillDirectionName(TFillDirection d) { return kDirections[static_cast<std::size_t>(d)]; }
std::optional<TFillDirection> ManyFillDirectionByName(std::string_view n) {
  return ByName<TFillDirection>(kDirections, n);
}
std::string_view ShadowOrientName(TShadowOrient o) { return kOrients[static_cast<std::size_t>(o)]; }
std::optional<TShadowOrient> ShadowOrientByName(std::string_view n) { return ByName<TShadowOrient>(kOrients, n); }
std::string_view ShadowFillName(TShadowFill f) { return kFills[static_cast<std::size_t>(f)]; }
std::optional<TShadowFill> ShadowFillByName(std::string_view n) { return ByName<TShadowFill>(kFills, n); }

void TManyShape::SetShape(TGPShapeType shape) {
  shape_ = shape;
  // Turning Aligned off keeps Layout from changing a square kind back into its rectangle kind.
  if (SquareKind(shape)) Aligned = false;
  if (shape == G::gstStar) {
    // A star gets usable defaults: a 50 % inner radius if it had none, at least 10 points, and its
    // first point straight up (see ManyShapeVectorPoints).
    if (inVectorPercent_ == 0) inVectorPercent_ = 50;
    if (vectors_ < 10) vectors_ = 10;
    startingAngle_ = 90;
  }
}

bool TManyShape::SetShadowDepth(int depth) {
  // A depth over half of either side is refused and the old depth is kept.
  if (depth > Width / 2 || depth > Height / 2) return false;
  shadowDepth_ = depth;
  return true;
}

bool TManyShape::SetVectors(int vectors) {
  if (vectors < 3 || vectors > 100) return false;
  vectors_ = vectors;
  return true;
}

bool TManyShape::SetInVectorPercent(int percent) {
  if (percent < 0 || percent > 100) return false;
  inVectorPercent_ = percent;
  return true;
}

bool TManyShape::SetStartingAngle(int angle) {
  if (angle < 0 || angle > 359) return false;
  startingAngle_ = angle;
  return true;
}

void TManyShape::Layout() {
  if (Aligned) {
    if (shape_ == G::gstSquare) shape_ = G::gstRectangle;
    if (shape_ == G::gstRoundSquare) shape_ = G::gstRoundRect;
    if (shape_ == G::gstCircle) shape_ = G::gstEllipse;
  } else if (SquareKind(shape_) && Height < Width) {
    Width = Height;
  }
}

TManyShapeRects ManyShapeRects(const TManyShape& s) {
  // a centres the outline pen on the figure's edge, and R and B leave room for the pen's width;
  // Width 100 with OutlineWidth 3 gives a = 1 and R = 98.
  const int ow = s.OutlineWidth, a = ow / 2, R = s.Width - ow + 1, B = s.Height - ow + 1, d = s.ShadowDepth();
  // A diamond's shadow only moves sideways: both rectangles keep the full height and share the
  // width minus d.
  if (s.Shape() == G::gstDiamond && s.ShadowOrient() != TShadowOrient::soNone) {
    const bool right = s.ShadowOrient() == TShadowOrient::soLowerRight || s.ShadowOrient() == TShadowOrient::soUpperRight;
    if (right) return {{a, a, R - d, B}, {a + d, a, R, B}};
    return {{a + d, a, R, B}, {a, a, R - d, B}};
  }
  switch (s.ShadowOrient()) {
    case TShadowOrient::soNone: return {{a, a, R, B}, {}};
    // With d = 5 on that box, the figure is {1, 1, 93, B - 5} and the shadow is {6, 6, 98, B};
    // both have the same size, and the shadow shows at the lower right.
    case TShadowOrient::soLowerRight: return {{a, a, R - d, B - d}, {a + d, a + d, R, B}};
    case TShadowOrient::soUpperRight: return {{a, a + d, R - d, B}, {a + d, a, R, B - d}};
    case TShadowOrient::soUpperLeft: return {{a + d, a + d, R, B}, {a, a, R - d, B - d}};
    case TShadowOrient::soLowerLeft: return {{a + d, a, R, B - d}, {a, a + d, R - d, B}};
  }
  return {};
}

std::vector<TPoint> ManyShapeVectorPoints(const TManyShape& s, const TRect& r) {
  const int w = r.Right - r.Left, h = r.Bottom - r.Top;
  const int cx = r.Left + w / 2, cy = r.Top + h / 2;
  // Uses integer halves of the sides, minus a 4-pixel margin.
  const double radius = std::min(w / 2, h / 2) - 4;
  std::vector<TPoint> points;
  for (int m = 0; m < s.Vectors(); ++m) {
    // Points go round at steps of 360 / Vectors degrees, shifted back by StartingAngle. Since y
    // grows downwards, a starting angle of 90 puts point 0 at -90 degrees, straight above the
    // centre.
    const double angle = (360.0 / s.Vectors() * m - s.StartingAngle()) * std::numbers::pi / 180;
    // Even points lie on the radius and odd ones are pulled in by InVectorPercent. With 0 every
    // point is on the circle, a regular polygon; with 50 the odd points sit at half the radius.
    const double length = m % 2 == 0 ? radius : radius * (100 - s.InVectorPercent()) / 100;
    points.push_back({cx + SaturateRound(length * std::cos(angle)), cy + SaturateRound(length * std::sin(angle))});
  }
  return points;
}

void Stipple(TBitmap& bitmap, const TRect& area, const std::optional<TRegion>& within, TColor color, bool half) {
  const TRect window = Intersect(area, bitmap.BoundsRect());
  if (window.IsEmpty()) return;
  // The scan lines below are read as three bytes per pixel, so the format must be 24-bit first.
  bitmap.SetPixelFormat(pf24bit);
  const TSpanSet spans = within ? within->Rasterize(window) : TSpanSet(window);
  const TColor c = ColorToRGB(color);
  const std::uint8_t bgr[3] = {static_cast<std::uint8_t>(GetBValue(c)), static_cast<std::uint8_t>(GetGValue(c)),
                               static_cast<std::uint8_t>(GetRValue(c))};
  for (const TSpan& span : spans.Spans()) {
    // Rows 10101010 and 00000000 (25 %) or 01010101 (50 %), from the origin.
    const bool evenRow = (span.y & 1) == 0;
    // Odd rows get nothing in the 25 % pattern.
    if (!evenRow && !half) continue;
    const int first = evenRow ? 0 : 1;  // the set columns: even ones on even rows
    // ANDing each channel with the colour darkens a set pixel toward it: white becomes the colour
    // and black stays black.
    std::uint8_t* row = bitmap.ScanLine(span.y);
    // Moves the span's first column to the parity this row wants, so the pattern lines up with the
    // bitmap's origin and not with the shape.
    for (int x = span.x0 + ((span.x0 & 1) != first ? 1 : 0); x < span.x1; x += 2)
      for (int k = 0; k < 3; ++k) row[x * 3 + k] &= bgr[k];
  }
}

void PaintManyShape(TCanvas& canvas, const TManyShape& s, TPoint origin) {
  TKeep keep(canvas);
  const TManyShapeRects rects = ManyShapeRects(s);
  const TFigureDraw figure{s, Moved(rects.Figure, origin)};
  TPen outline;
  outline.Color = s.OutlineColor;
  outline.Width = s.OutlineWidth;
  outline.Style = s.OutlineStyle;

  // The shadow is painted first, so the figure covers the part where the two overlap.
  if (s.ShadowOrient() != TShadowOrient::soNone) {
    const TFigureDraw shadow{s, Moved(rects.Shadow, origin)};
    if (s.ShadowFill == TShadowFill::sfSolid) {
      canvas.Brush.SetColor(s.ShadowColor);
      canvas.Brush.SetStyle(bsSolid);
      canvas.Pen = TPen{};
      shadow.Draw(canvas);
    } else {
      // Stipple writes to the bitmap directly and ignores the canvas clip, so the clip is applied
      // by intersecting it with the shadow's region.
      const TRegion inside = keep.Clip() ? TRegion::Combine(*keep.Clip(), shadow.Region(), rgnAnd) : shadow.Region();
      Stipple(canvas.Bitmap(), shadow.r, inside, s.ShadowColor, s.ShadowFill == TShadowFill::sf50Percent);
    }
  }

  switch (s.SurfaceType) {
    case TSurfaceType::stBrushTransparent:
      canvas.Brush.SetColor(s.ForeColor);
      canvas.Brush.SetStyle(s.Pattern);
      canvas.Pen = outline;
      figure.Draw(canvas);
      break;
    // Draws twice: a solid BackColor first, then the pattern in ForeColor over it, so the gaps in
    // the pattern show BackColor.
    case TSurfaceType::stBrushOpaque:
      canvas.Brush.SetColor(s.BackColor);
      canvas.Brush.SetStyle(bsSolid);
      canvas.Pen = outline;
      figure.Draw(canvas);
      canvas.Brush.SetColor(s.ForeColor);
      canvas.Brush.SetStyle(s.Pattern);
      figure.Draw(canvas);
      break;
    case TSurfaceType::stBrush25PercentOpaque:
    case TSurfaceType::stBrush50PercentOpaque: {
      const TRegion inside = keep.Clip() ? TRegion::Combine(*keep.Clip(), figure.Region(), rgnAnd) : figure.Region();
      Stipple(canvas.Bitmap(), figure.r, inside, s.BackColor, s.SurfaceType == TSurfaceType::stBrush50PercentOpaque);
      break;
    }
    case TSurfaceType::stBrushImage:
      if (!s.Image.Empty()) {
        keep.ClipTo(figure.Region());
        TBitmap tile = s.Image;
        // With Transparent off, each tile covers its whole rectangle. The tiles fill Width x
        // Height from the origin, and the clip cuts them down to the figure.
        tile.Transparent = false;
        for (int y = 0; y < s.Height; y += tile.Height())
          for (int x = 0; x < s.Width; x += tile.Width()) canvas.Draw(origin.x + x, origin.y + y, tile);
        keep.Unclip();
      }
      break;
    case TSurfaceType::stGradientFill: {
      keep.ClipTo(figure.Region());
      // gdUp and gdLeft run from BackColor to GradientToColor, while gdDown and gdRight swap the
      // two colours.
      const bool reverse = s.FillDirection == TFillDirection::gdDown || s.FillDirection == TFillDirection::gdRight;
      const bool columns = s.FillDirection == TFillDirection::gdLeft || s.FillDirection == TFillDirection::gdRight;
      const TColor from = ColorToRGB(reverse ? s.GradientToColor : s.BackColor);
      const TColor to = ColorToRGB(reverse ? s.BackColor : s.GradientToColor);
      canvas.Brush.SetStyle(bsSolid);
      for (int i = 0; i <= 255; ++i) {
        // Each channel moves from a to b over 255 steps, and & 0xFF keeps the result in a byte.
        auto channel = [&](int a, int b) { return (a + MulDiv(i, b - a, 255)) & 0xFF; };
        canvas.Brush.SetColor(RGB(channel(GetRValue(from), GetRValue(to)), channel(GetGValue(from), GetGValue(to)),
                                  channel(GetBValue(from), GetBValue(to))));
        // The 256 bands cover the whole control box, and the clip keeps only the figure's part of
        // it.
        if (columns)
          canvas.FillRect({origin.x + MulDiv(i, s.Width, 256), origin.y, origin.x + MulDiv(i + 1, s.Width, 256),
                           origin.y + s.Height});
        else
          canvas.FillRect({origin.x, origin.y + MulDiv(i, s.Height, 256), origin.x + s.Width,
                           origin.y + MulDiv(i + 1, s.Height, 256)});
      }
      keep.Unclip();
      break;
    }
  }

  // The outline goes last with a clear brush, so it lies over the shadow and the fill without
  // repainting the inside.
  canvas.Brush.SetStyle(bsClear);
  canvas.Pen = outline;
  figure.Draw(canvas);
}

}  // namespace kroma
