// The effect, morph and zoom brushes. The drag is a lever: the press is
// the centre, the distance to the pointer the radius and the direction
// the strength. Every move starts again from the picture of the press
// (`clip`): it puts back the pixels the last move changed and works on the
// square of the new radius, only where that square lies on the image, so
// a move costs its square and never the whole image.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/Bitmap.h"
#include "core/Canvas.h"
#include "core/Numeric.h"
#include "core/RasterEllipse.h"
#include "editor/Commands.h"
#include "editor/KromaF.h"
#include "editor/Modules.h"
#include "editor/ToolSteps.h"
#include "editor/brushes/BrushLever.h"
#include "effects/PaintFX.h"
#include "effects/Resample.h"
#include "effects/ResampleFilters.h"
#include "effects/Warps.h"

namespace kroma {
namespace {

using FX = TkelPaintFX;

// ---- The lever of the drag ----

// With Alt held the centre first follows the pointer.
TBrushLever LeverOf(TKromaF& f, const TMouseEvent& e) {
  if (e.Shift & ssAlt) {
    f.FStartPoint.x = SaturateRound(static_cast<double>(f.FStartPoint.x) + e.X - f.FLastPoint.x);
    f.FStartPoint.y = SaturateRound(static_cast<double>(f.FStartPoint.y) + e.Y - f.FLastPoint.y);
  }
  return BrushLever(f.FStartPoint, {e.X, e.Y});
}

// The radius of the brushes that float with the pointer: the pen width,
// 50 below 5.
int FloatingRadius(TKromaF& f) {
  const int w = f.Canvas().Pen.Width;
  return w < 5 ? 50 : std::min(w, kMaxBrushRadius);
}

int Rounded(double v) { return SaturateRound(v); }

// ---- The square of a step ----

// The square of half-size k about (cx, cy), moved so that the circle in
// it keeps inside the picture where it fits (a larger square ends on the
// last column and row but one), and the part of it on the picture.
struct TSquare {
  TBox64 box;
  TRect window;
};

// The part of a box that lies on the picture (empty when none does).
TSquare OnPicture(const TBox64& box, const TBitmap& picture) {
  const std::int64_t left = std::max<std::int64_t>(box.left, 0), top = std::max<std::int64_t>(box.top, 0);
  const std::int64_t right = std::min<std::int64_t>(box.right, picture.Width());
  const std::int64_t bottom = std::min<std::int64_t>(box.bottom, picture.Height());
  TSquare s{box, {}};
  if (left < right && top < bottom)
    s.window = {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom)};
  return s;
}

TSquare SquareAt(const TBitmap& picture, std::int64_t cx, std::int64_t cy, std::int64_t k) {
  cx = std::max(cx, k);
  cy = std::max(cy, k);
  if (cx + k > picture.Width() - 1) cx = picture.Width() - k - 1;
  if (cy + k > picture.Height() - 1) cy = picture.Height() - k - 1;
  return OnPicture({cx - k, cy - k, cx + k, cy + k}, picture);
}

// The rectangle r of the picture (inside it) as a bitmap of its own.
TBitmap PartOf(const TBitmap& picture, const TRect& r) {
  TBitmap part = TBitmap::ForOverwrite(r.Width(), r.Height());
  for (int y = r.Top; y < r.Bottom; ++y) {
    std::uint8_t* out = part.ScanLine(y - r.Top);
    std::memcpy(out, picture.ScanLine(y) + std::int64_t{r.Left} * 3, static_cast<std::size_t>(r.Width()) * 3);
    std::memset(out + std::int64_t{r.Width()} * 3, 0, static_cast<std::size_t>(part.Stride() - r.Width() * 3));
  }
  return part;
}

// The window of the square as a warp sees it: the picture's pixels there,
// the rest of the square white.
TWarpWindow WindowOf(const TBitmap& pixels, const TSquare& s) {
  return {&pixels, static_cast<int>(s.window.Left - s.box.left), static_cast<int>(s.window.Top - s.box.top),
          static_cast<int>(s.box.Width()), static_cast<int>(s.box.Height())};
}

// Puts back the picture of the press where the last step changed the image.
void RestorePatch(TKromaF& f) {
  const TRect r = Intersect(f.FBrushPatch, Intersect(f.clip.BoundsRect(), f.Image().BoundsRect()));
  f.FBrushPatch = {};
  if (r.IsEmpty()) return;
  const TBitmap& clip = f.clip;
  TBitmap& image = f.Image();
  for (int y = r.Top; y < r.Bottom; ++y)
    std::memcpy(image.ScanLine(y) + std::int64_t{r.Left} * 3, clip.ScanLine(y) + std::int64_t{r.Left} * 3,
                static_cast<std::size_t>(r.Width()) * 3);
  f.ImageChanged(r);
}

// The result of a step (covering the square's window) goes onto the image
// inside the circle of the square, white pixels too; the image keeps the
// picture of the press elsewhere.
void PutCircle(TKromaF& f, const TBitmap& result, const TSquare& s) {
  const TBox64 circle{0, 0, s.box.Width() - 1, s.box.Height() - 1};
  TBitmap& image = f.Image();
  for (int y = s.window.Top; y < s.window.Bottom; ++y) {
    std::int64_t c0 = 0, c1 = 0;
    if (!EllipseRow(circle, y - s.box.top, c0, c1)) continue;
    const std::int64_t from = std::max<std::int64_t>(s.window.Left, s.box.left + c0);
    const std::int64_t to = std::min<std::int64_t>(s.window.Right, s.box.left + c1);
    if (from >= to) continue;
    std::memcpy(image.ScanLine(y) + from * 3, result.ScanLine(y - s.window.Top) + (from - s.window.Left) * 3,
                static_cast<std::size_t>(to - from) * 3);
  }
  f.FBrushPatch = s.window;
  f.ImageChanged(s.window);
}

// ---- The steps ----

enum class TTone { Lightness, Contrast, Saturation };

void ToneFilterBrushStep(TKromaF& f, std::int64_t cx, std::int64_t cy, TTone kind, int amount, int k) {
  RestorePatch(f);
  const TSquare s = SquareAt(f.clip, cx, cy, k);
  if (s.window.IsEmpty()) return;
  TBitmap result = PartOf(f.clip, s.window);
  switch (kind) {
    case TTone::Lightness: FX::Lightness(result, amount); break;
    case TTone::Contrast: FX::Contrast(result, amount); break;
    case TTone::Saturation: FX::Saturation(result, amount); break;
  }
  PutCircle(f, result, s);
}

// Styles 3 fisheye, 4 rotate, 5 twist, 6 rimple, 7 to 13 squeeze, 14 and
// 15 split. The result starts as the picture of the press, so pixels a
// warp never writes show it.
void MorphBrushStep(TKromaF& f, std::int64_t cx, std::int64_t cy, int style, double amount, int k) {
  RestorePatch(f);
  const TSquare s = SquareAt(f.clip, cx, cy, k);
  if (s.window.IsEmpty()) return;
  const TBitmap pixels = PartOf(f.clip, s.window);
  const TWarpWindow source = WindowOf(pixels, s);
  TBitmap result = pixels;
  if (style == 3)
    FxFishEyeWindow(source, result, amount);
  else if (style == 4)
    FxSmoothRotateWindow(source, result, k, k, amount);
  else if (style == 5)
    FxTwistWindow(source, result, Rounded(amount));
  else if (style == 6)
    FxRimpleWindow(source, result, amount);
  else if (style <= 13)
    FxSqueezeWindow(source, result, style, Rounded(amount));
  else
    FxSplitMorphWindow(source, result, style, Rounded(amount));
  PutCircle(f, result, s);
}

// Styles 0 vertical box, 1 horizontal box, 2 vertical oval, 3 horizontal
// oval: a strip through the centre, 2r across the stretch and 2b along
// it, resampled to fill the square. The boxes neither restore nor mask, so
// earlier, larger moves stay around the square. A negative amount
// stretches as much as its size.
void StretchBrushStep(TKromaF& f, std::int64_t cx, std::int64_t cy, int style, double amount, int b) {
  const bool oval = style >= 2, horizontal = style == 1 || style == 3;
  if (oval) RestorePatch(f);
  const TSquare s = SquareAt(f.clip, cx, cy, b);
  if (s.window.IsEmpty()) return;
  const std::int64_t centreX = s.box.left + b, centreY = s.box.top + b;
  const int r = StretchHalfWidth(amount, b);
  const TBox64 strip = horizontal ? TBox64{centreX - r, centreY - b, centreX + r, centreY + b}
                                  : TBox64{centreX - b, centreY - r, centreX + b, centreY + r};
  const TSquare stripPart = OnPicture(strip, f.clip);
  TBitmap result(s.window.Width(), s.window.Height());
  if (stripPart.window.IsEmpty()) {
    result.Fill(clWhite);  // the strip lies off the picture: white
  } else {
    const TBitmap pixels = PartOf(f.clip, stripPart.window);
    ResampleWindow(WindowOf(pixels, stripPart), result, static_cast<int>(s.window.Left - s.box.left),
                   static_cast<int>(s.window.Top - s.box.top), 2 * b, 2 * b, MitchellFilter, 2.0f);
  }
  if (oval) {
    PutCircle(f, result, s);
    return;
  }
  TBitmap& image = f.Image();
  for (int y = s.window.Top; y < s.window.Bottom; ++y)
    std::memcpy(image.ScanLine(y) + std::int64_t{s.window.Left} * 3, result.ScanLine(y - s.window.Top),
                static_cast<std::size_t>(s.window.Width()) * 3);
  f.ImageChanged(s.window);
}

// ---- Press and move steps ----

void EffectBrushPress(TKromaF& f, const TMouseEvent&) {
  f.ClipWholeImage();
  f.clip.SetPixelFormat(pf24bit);
  f.FBrushPatch = {};
}

template <TTone Kind>
void ToneMove(TKromaF& f, const TMouseEvent& e) {
  const TBrushLever lever = LeverOf(f, e);
  ToneFilterBrushStep(f, f.FStartPoint.x, f.FStartPoint.y, Kind, ToneAmount(lever.Theta), lever.Radius);
}

void FisheyeFloatMove(TKromaF& f, const TMouseEvent& e) { MorphBrushStep(f, e.X, e.Y, 3, 0.9, FloatingRadius(f)); }

// The strength of each morph brush from the lever's direction.
template <int Style, double (*Amount)(double theta)>
void MorphMove(TKromaF& f, const TMouseEvent& e) {
  const TBrushLever lever = LeverOf(f, e);
  MorphBrushStep(f, f.FStartPoint.x, f.FStartPoint.y, Style, Amount(lever.Theta), lever.Radius);
}

double TwistStrength(double theta) { return TwistAmount(theta); }

template <int Style>
void StretchMove(TKromaF& f, const TMouseEvent& e) {
  const TBrushLever lever = LeverOf(f, e);
  StretchBrushStep(f, f.FStartPoint.x, f.FStartPoint.y, Style, Degrees(lever.Theta), lever.Radius);
}

// ---- Zoom ----

void StartZoom(TKromaF& f, const TMouseEvent&) {
  f.FZoomSource = f.Image();
  f.FZoomSource.SetPixelFormat(pf24bit);
  f.FZoomSource.Transparent = false;
}

// The square of side 2r about the pointer, cut to the picture (right and
// bottom at most its last column and row), magnified over the whole image.
// A square off the picture shows nothing new.
void ZoomStep(TKromaF& f, const TMouseEvent& e) {
  const TBitmap& source = f.FZoomSource;
  const std::int64_t r = FloatingRadius(f);
  const std::int64_t left = std::max<std::int64_t>(e.X - r, 0), top = std::max<std::int64_t>(e.Y - r, 0);
  const std::int64_t right = std::min<std::int64_t>(e.X + r, source.Width() - 1);
  const std::int64_t bottom = std::min<std::int64_t>(e.Y + r, source.Height() - 1);
  if (right < left || bottom < top) return;
  f.FZoomRect = {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom)};
  const TRect part{f.FZoomRect.Left, f.FZoomRect.Top, f.FZoomRect.Right + 1, f.FZoomRect.Bottom + 1};
  const TBitmap magnified = PartOf(source, part);
  f.Canvas().StretchDraw(f.Image().BoundsRect(), magnified);
}

// The picture of the press comes back exactly.
void ZoomRelease(TKromaF& f, const TMouseEvent&) {
  if (f.FZoomSource.Empty()) return;
  f.Image().TakePixels(f.FZoomSource);
  f.ImageChanged(f.Image().BoundsRect());
}

// A command row run from within another step, as a click on its item.
void Click(TKromaF& f, std::string_view id) {
  if (const TCommand* c = EditorCommands().Find(id)) c->Run(f);
}

// Retouching the magnified picture: freehand with a 2-pixel pen.
void ZoomKeepRelease(TKromaF& f, const TMouseEvent&) {
  Click(f, "Freehand1Click");
  Click(f, "N2pixels1Click");
}

// Zoom Out: the retouched magnification shrinks back into its place.
// Nothing happens without a zoom source of the image's size.
void ZoomUpdate1Click(TKromaF& f) {
  TBitmap& source = f.FZoomSource;
  if (source.Empty() || source.Width() != f.Image().Width() || source.Height() != f.Image().Height()) return;
  TBitmap current = f.Image();
  current.Transparent = false;
  source.Canvas().StretchDraw(f.FZoomRect, current);
  f.Canvas().Draw(0, 0, source);
}

}  // namespace

void RegisterEffectBrushes(TToolStepRegistry& steps) {
  const TMouseStep press = EffectBrushPress;
  steps.Register("brightnessbrush", {.Press = press, .Move = ToneMove<TTone::Lightness>});
  steps.Register("contrastbrush", {.Press = press, .Move = ToneMove<TTone::Contrast>});
  steps.Register("saturationbrush", {.Press = press, .Move = ToneMove<TTone::Saturation>});
  steps.Register("fisheyebrush", {.Press = press, .Move = FisheyeFloatMove});
  steps.Register("fisheyefixbrush", {.Press = press, .Move = MorphMove<3, FisheyeFixedAmount>});
  steps.Register("twistbrush", {.Press = press, .Move = MorphMove<5, TwistStrength>});
  steps.Register("rotatebrush", {.Press = press, .Move = MorphMove<4, Degrees>});
  steps.Register("rimplebrush", {.Press = press, .Move = MorphMove<6, RimpleAmount>});
  steps.Register("mbVerBox", {.Press = press, .Move = StretchMove<0>});
  steps.Register("mbHorBox", {.Press = press, .Move = StretchMove<1>});
  steps.Register("mbVerOval", {.Press = press, .Move = StretchMove<2>});
  steps.Register("mbHorOval", {.Press = press, .Move = StretchMove<3>});
  steps.Register("mbHor", {.Press = press, .Move = MorphMove<7, Degrees>});
  steps.Register("mbTop", {.Press = press, .Move = MorphMove<8, Degrees>});
  steps.Register("mbBottom", {.Press = press, .Move = MorphMove<9, Degrees>});
  steps.Register("mbDiamond", {.Press = press, .Move = MorphMove<10, Degrees>});
  steps.Register("mbWaste", {.Press = press, .Move = MorphMove<11, Degrees>});
  steps.Register("mbRound", {.Press = press, .Move = MorphMove<12, Degrees>});
  steps.Register("mbRound2", {.Press = press, .Move = MorphMove<13, Degrees>});
  steps.Register("mbSplitRound", {.Press = press, .Move = MorphMove<14, Degrees>});
  steps.Register("mbSplitWaste", {.Press = press, .Move = MorphMove<15, Degrees>});
  steps.Register("zoombrush", {.Press = StartZoom, .Move = ZoomStep, .Release = ZoomRelease});
  steps.Register("zoomkeepbrush", {.Press = StartZoom, .Move = ZoomStep, .Release = ZoomKeepRelease});
}

void RegisterZoomCommands(TCommandTable& t) {
  t.Add({.Id = "ZoomUpdate1Click", .Path = "@shapes/Zoom Out", .Run = ZoomUpdate1Click});
  t.Add({.Id = "ZoomIn1Click", .Path = "&Image/Zoom/Zoom In", .Shortcut = "F7", .Run = [](TKromaF& f) {
           f.Canvas().Pen.Width = 50;
           Click(f, "ZoomKeep1Click");
         }});
  t.Add({.Id = "ZoomOut1Click", .Path = "&Image/Zoom/Zoom Out", .Shortcut = "F8", .Run = ZoomUpdate1Click});
}

}  // namespace kroma
