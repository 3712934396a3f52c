// The texture brushes: at the release the whole image is covered with
// random strokes in the pen colour, cell by cell, the drag giving the
// cells' size and the strokes' reach; the blur variants soften the result.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/Canvas.h"
#include "core/Numeric.h"
#include "core/Random.h"
#include "editor/ColorLines.h"
#include "editor/KromaF.h"
#include "editor/Modules.h"
#include "editor/ShapeHelpers.h"
#include "editor/ToolSteps.h"
#include "editor/brushes/TextureGrid.h"
#include "effects/PaintFX.h"
#include "effects/PixelHelpers.h"

namespace kroma {
namespace {

// Ovals and Rects are the shaded kinds, drawn 3 times a cell as filled figures; the rest are drawn
// 10 times a cell as lines.
enum class TTexture { Lines, Ovals, Rects, Curves, Poly };
// Ring runs only the 5 x 5 ring kernel; GaussianRing runs a Gaussian blur of 4 before that same
// kernel.
enum class TTextureBlur { None, Ring, GaussianRing };

// Both coordinates are summed in 64 bits and clamped, so a point near the int limits cannot
// overflow.
TPoint Offset(TPoint p, int d) { return {ClampToInt(std::int64_t{p.x} + d), ClampToInt(std::int64_t{p.y} + d)}; }

void Segment(TCanvas& c, TPoint a, TPoint b) {
  c.MoveTo(a.x, a.y);
  c.LineTo(b.x, b.y);
}

// A random point of the cell at (x0, y0): x first, then y.
TPoint RandomPoint(std::int64_t x0, std::int64_t y0, const TTextureGrid& g) {
  // The offsets run from x0 across Length and from y0 down Reach, so a stroke may reach past its
  // cell into the next ones.
  const std::int64_t x = x0 + Random(g.Length);
  return {ClampToInt(x), ClampToInt(y0 + Random(g.Reach))};
}

void DrawTexture(TKromaF& f, const TMouseEvent& e, TTexture texture) {
  TCanvas& c = f.Canvas();
  // The grid comes from the drag from the press to the release, and only |dx|, |dy| and the drag's
  // length are used, so the drag's direction does not matter.
  const TTextureGrid g = TextureGrid(std::int64_t{e.X} - f.FStartPoint.x, std::int64_t{e.Y} - f.FStartPoint.y,
                                     f.Image().Width(), f.Image().Height(), texture == TTexture::Lines);
  const bool shaded = texture == TTexture::Ovals || texture == TTexture::Rects;
  const int strokes = shaded ? 3 : 10;
  // Counted in 64 bits so that columns times rows cannot overflow when a tiny drag is made over a
  // large image.
  const std::uint64_t cells = static_cast<std::uint64_t>(g.Columns) * static_cast<std::uint64_t>(g.Rows);
  // Reaches of 0 or 1 make every random offset 0: lines, curves and
  // polylines then shrink to single points, which draw nothing. Their
  // random numbers are still taken, all at once.
  if (!shaded && g.Length <= 1 && g.Reach <= 1) {
    // Each line stroke takes 2 points and each curve or polyline 4, at 2 numbers a point; 12 cells
    // of lines take 12 * 10 * 4 = 480 numbers, leaving the random sequence where drawing would
    // have left it.
    SkipRandom(cells * static_cast<std::uint64_t>(strokes) * (texture == TTexture::Lines ? 4 : 8));
    return;
  }
  const TColor pen = ColorToRGB(c.Pen.Color), light = LightTone(pen), dark = DarkTone(pen);
  const TColor brush = c.Brush.Color();
  // The shaded figures are filled, so the brush must be solid; its colour is put back after the
  // loop.
  if (shaded) c.Brush.SetStyle(bsSolid);
  for (std::int64_t row = 0; row < g.Rows; ++row) {
    const std::int64_t y0 = row * g.CellHeight;
    for (std::int64_t column = 0; column < g.Columns; ++column) {
      const std::int64_t x0 = column * g.CellWidth;
      for (int s = 0; s < strokes; ++s) {
        switch (texture) {
          case TTexture::Lines: {
            const TPoint p1 = RandomPoint(x0, y0, g), p2 = RandomPoint(x0, y0, g);
            // Both points have already been taken, so the random sequence moves on just as for a
            // drawn stroke.
            if (p1 == p2) break;  // a point: nothing to draw
            c.Pen.Color = pen;
            Segment(c, p1, p2);
            // A light copy one pixel up and left and a dark copy one pixel down and right give the
            // line a raised edge.
            c.Pen.Color = light;
            Segment(c, Offset(p1, -1), Offset(p2, -1));
            c.Pen.Color = dark;
            Segment(c, Offset(p1, 1), Offset(p2, 1));
            break;
          }
          case TTexture::Ovals:
          case TTexture::Rects: {
            const TPoint a = RandomPoint(x0, y0, g), b = RandomPoint(x0, y0, g);
            auto figure = [&](TColor colour, int x1, int y1, int x2, int y2) {
              c.Pen.Color = colour;
              c.Brush.SetColor(colour);
              if (texture == TTexture::Ovals)
                c.Ellipse(x1, y1, x2, y2);
              else
                c.Rectangle(x1, y1, x2, y2);
            };
            // The dark figure reaches 2 pixels past b and the light one starts 2 before a; the pen
            // figure over both leaves only their rims. For a (10, 10) and b (20, 16): dark (10,
            // 10)-(22, 18), light (8, 8)-(20, 16), pen (10, 10)-(20, 16).
            figure(dark, a.x, a.y, ClampToInt(std::int64_t{b.x} + 2), ClampToInt(std::int64_t{b.y} + 2));
            figure(light, ClampToInt(std::int64_t{a.x} - 2), ClampToInt(std::int64_t{a.y} - 2), b.x, b.y);
            figure(pen, a.x, a.y, b.x, b.y);
            break;
          }
          case TTexture::Curves:
          case TTexture::Poly: {
            const TPoint a1 = RandomPoint(x0, y0, g), a2 = RandomPoint(x0, y0, g);
            const TPoint b1 = RandomPoint(x0, y0, g), b2 = RandomPoint(x0, y0, g);
            if (a1 == a2 && a1 == b1 && a1 == b2) break;
            // a1 and a2 are the curve's ends and b1 and b2 its control points; the polyline visits
            // the points in the same order.
            const std::array<TPoint, 4> points{a1, b1, b2, a2};
            c.Pen.Color = pen;
            if (texture == TTexture::Curves)
              c.PolyBezier(points);
            else
              c.Polyline(points);
            break;
          }
        }
      }
    }
  }
  c.Pen.Color = pen;
  if (shaded) c.Brush.SetColor(brush);
}

template <TTexture Texture, TTextureBlur Blur>
void TextureRelease(TKromaF& f, const TMouseEvent& e) {
  DrawTexture(f, e, Texture);
  // The blurs run on f.clip, a 24-bit copy of the whole image, which is then assigned back and
  // reported changed as a whole.
  if (Blur == TTextureBlur::None) return;
  f.ClipWholeImage();
  f.clip.SetPixelFormat(pf24bit);
  if (Blur == TTextureBlur::GaussianRing) TkelPaintFX::GaussianBlur(f.clip, 4);
  Convolve5x5(f.clip, RingKernel);
  f.Image().Assign(f.clip);
  f.ImageChanged(f.Image().BoundsRect());
}

}  // namespace

// For dx -6 and dy 8 on a 100 x 50 image, not lines: cells 6 x 8, Length 10, Reach round(8 / 6 *
// 10) = 13, Columns (100 + 5) / 6 = 17, Rows (50 + 7) / 8 = 7, both by ceiling division.
TTextureGrid TextureGrid(std::int64_t dx, std::int64_t dy, int width, int height, bool lines) {
  const std::int64_t least = lines ? 1 : 3;
  TTextureGrid g{};
  g.CellWidth = std::max<std::int64_t>(dx < 0 ? -dx : dx, least);
  g.CellHeight = std::max<std::int64_t>(dy < 0 ? -dy : dy, least);
  g.Length = SaturateRound(std::sqrt(static_cast<double>(dx) * static_cast<double>(dx) +
                                     static_cast<double>(dy) * static_cast<double>(dy)));
  g.Reach = SaturateRound(static_cast<double>(g.CellHeight) / static_cast<double>(g.CellWidth) * g.Length);
  // At least one cell, also for an empty image.
  g.Columns = std::max<std::int64_t>(1, (width + g.CellWidth - 1) / g.CellWidth);
  g.Rows = std::max<std::int64_t>(1, (height + g.CellHeight - 1) / g.CellHeight);
  return g;
}

// Lines, curves and polylines blur with the ring kernel alone; ovals and rects get the Gaussian
// blur before it.
void RegisterTextureBrushes(TToolStepRegistry& steps) {
  using T = TTexture;
  using B = TTextureBlur;
  steps.Register("texlines", {.Release = TextureRelease<T::Lines, B::None>});
  steps.Register("blurlines", {.Release = TextureRelease<T::Lines, B::Ring>});
  steps.Register("texovals", {.Release = TextureRelease<T::Ovals, B::None>});
  steps.Register("blurovals", {.Release = TextureRelease<T::Ovals, B::GaussianRing>});
  steps.Register("texrects", {.Release = TextureRelease<T::Rects, B::None>});
  steps.Register("blurrects", {.Release = TextureRelease<T::Rects, B::GaussianRing>});
  steps.Register("texcurves", {.Release = TextureRelease<T::Curves, B::None>});
  steps.Register("blurcurves", {.Release = TextureRelease<T::Curves, B::Ring>});
  steps.Register("texpoly", {.Release = TextureRelease<T::Poly, B::None>});
  steps.Register("blurpoly", {.Release = TextureRelease<T::Poly, B::Ring>});
}

}  // namespace kroma
