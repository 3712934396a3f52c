// The freehand brushes that paint with the pen or brush colour: mirrored
// and symmetric strokes, the airbrush, the spray, the block grid and the
// two clone brushes.
#include <algorithm>
#include <array>
#include <cstdint>
#include <numbers>

#include "core/Canvas.h"
#include "core/Numeric.h"
#include "core/Random.h"
#include "editor/Desktop.h"
#include "editor/KromaF.h"
#include "editor/Modules.h"
#include "editor/ShapeHelpers.h"
#include "editor/ToolSteps.h"

namespace kroma {
namespace {

void Segment(TCanvas& c, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  c.MoveTo(ClampToInt(x1), ClampToInt(y1));
  c.LineTo(ClampToInt(x2), ClampToInt(y2));
}

// ---- Mirrors: the stroke and its mirror images, x mirrored to W - x ----

enum TMirror : unsigned { kVertical = 1, kHorizontal = 2, kCentre = 4 };

template <unsigned Mirrors>
void MirrorMove(TKromaF& f, const TMouseEvent& e) {
  TCanvas& c = f.Canvas();
  const std::int64_t w = f.Image().Width(), h = f.Image().Height();
  const std::int64_t lx = f.FLastPoint.x, ly = f.FLastPoint.y, x = e.X, y = e.Y;
  if (Mirrors & kCentre) Segment(c, w - lx, h - ly, w - x, h - y);
  if (Mirrors & kVertical) Segment(c, w - lx, ly, w - x, y);
  if (Mirrors & kHorizontal) Segment(c, lx, h - ly, x, h - y);
  Segment(c, lx, ly, x, y);
}

// ---- Symmetric: FStarPoints copies turned about the image's centre ----

int SymCount(const TKromaF& f) { return std::clamp(f.FStarPoints, kMinStarPoints, kMaxStarPoints); }

TPoint Centre(TKromaF& f) { return {f.Image().Width() / 2, f.Image().Height() / 2}; }

void setsyms(TKromaF& f, const TMouseEvent& e) {
  const int n = SymCount(f);
  const double step = 2 * std::numbers::pi / n;
  f.FSymPoints[0] = {e.X, e.Y};
  for (int k = 1; k < n; ++k)
    f.FSymPoints[static_cast<std::size_t>(k)] = rotate(Centre(f), f.FSymPoints[static_cast<std::size_t>(k - 1)], step);
}

void drawsyms(TKromaF& f, const TMouseEvent& e) {
  const int n = SymCount(f);
  const double step = 2 * std::numbers::pi / n;
  TCanvas& c = f.Canvas();
  TPoint p{e.X, e.Y};
  for (int k = 0; k < n; ++k) {
    TPoint& last = f.FSymPoints[static_cast<std::size_t>(k)];
    c.MoveTo(last.x, last.y);
    c.LineTo(p.x, p.y);
    last = p;
    p = rotate(Centre(f), p, step);
  }
}

// ---- Airbrush, spray and blocks ----

void AirBrushMove(TKromaF& f, const TMouseEvent& e) {
  if (!f.oxAirBrush1.TimeToPaint(f.Desktop.TickCount())) return;
  f.WidenImageTo24();
  f.ImageChanged(f.oxAirBrush1.PaintAt(f.Image(), e.X, e.Y));
}

// Ten pixels in the brush colour, each up to 15 pixels away.
void SprayMove(TKromaF& f, const TMouseEvent& e) {
  TBitmap& image = f.Image();
  const TColor colour = f.Canvas().Brush.Color();
  for (int i = 0; i < 10; ++i) {
    const int ox = Random(30) - 15;
    const int oy = Random(30) - 15;
    const std::int64_t x = std::int64_t{e.X} + ox, y = std::int64_t{e.Y} + oy;
    if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height()) continue;
    image.SetPixel(static_cast<int>(x), static_cast<int>(y), colour);
    f.ImageChanged({static_cast<int>(x), static_cast<int>(y), static_cast<int>(x) + 1, static_cast<int>(y) + 1});
  }
}

// The cell of the FBlockCount grid under the pointer, filled with the
// brush; cells are at least 1 pixel, so an image smaller than the count
// still has them.
void BlockStep(TKromaF& f, const TMouseEvent& e) {
  const int n = std::max(1, f.FBlockCount);
  const std::int64_t bw = std::max(1, f.Image().Width() / n), bh = std::max(1, f.Image().Height() / n);
  const std::int64_t cx = e.X / bw, cy = e.Y / bh;  // cut toward zero
  f.Canvas().FillRect({ClampToInt(bw * cx), ClampToInt(bh * cy), ClampToInt(bw * (cx + 1)), ClampToInt(bh * cy + bh)});
}

// ---- Clone: the square at the offset of the clone point from the press ----

TRect CloneSource(const TKromaF& f, const TMouseEvent& e, int w) {
  const std::int64_t x = std::int64_t{e.X} + f.FClonePoint.x - f.FStartPoint.x;
  const std::int64_t y = std::int64_t{e.Y} + f.FClonePoint.y - f.FStartPoint.y;
  return {ClampToInt(x), ClampToInt(y), ClampToInt(x + w), ClampToInt(y + w)};
}

// The canvas copies within one bitmap as from a snapshot, also where the
// source overlaps the target.
void CloneAllMove(TKromaF& f, const TMouseEvent& e) {
  const int w = f.Canvas().Pen.Width;
  if (w < 1) return;
  TCanvas& c = f.Canvas();
  c.CopyMode = cmSrcCopy;
  c.CopyRect({e.X, e.Y, ClampToInt(std::int64_t{e.X} + w), ClampToInt(std::int64_t{e.Y} + w)}, f.Image(),
             CloneSource(f, e, w));
}

// Pixels of the colour under the clone point are left out.
void CloneNotTargetMove(TKromaF& f, const TMouseEvent& e) {
  const int w = f.Canvas().Pen.Width;
  if (w < 1) return;
  f.CopyRectToClip(CloneSource(f, e, w));
  f.clip.Transparent = true;
  f.clip.SetTransparentColor(f.Image().GetPixel(f.FClonePoint.x, f.FClonePoint.y));
  f.Canvas().Draw(e.X, e.Y, f.clip);
  f.clip.Transparent = false;
}

}  // namespace

void RegisterPaintBrushes(TToolStepRegistry& steps) {
  steps.Register("vmirror", {.Move = MirrorMove<kVertical>});
  steps.Register("hmirror", {.Move = MirrorMove<kHorizontal>});
  steps.Register("cmirror", {.Move = MirrorMove<kCentre>});
  steps.Register("mirror4", {.Move = MirrorMove<kCentre | kVertical | kHorizontal>});
  steps.Register("sym", {.Press = setsyms, .Move = drawsyms});
  steps.Register("airbrush", {.Move = AirBrushMove});
  steps.Register("spray", {.Move = SprayMove});
  steps.Register("blocks", {.Move = BlockStep, .Release = BlockStep});
  steps.Register("cloneall", {.Move = CloneAllMove});
  steps.Register("clonenottarget", {.Move = CloneNotTargetMove});
}

}  // namespace kroma
