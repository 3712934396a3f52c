// The Image menu's remaps and marks of the whole image: the globe and
// cylinder projections, the edge trace (also of the range), the elliptic
// and diamond clips, the image's place in its scroll box and its pixel
// format.
#include <array>
#include <optional>
#include <string>

#include "core/Bitmap.h"
#include "core/Canvas.h"
#include "core/IniFile.h"
#include "core/Region.h"
#include "core/Variant.h"
#include "editor/Commands.h"
#include "editor/KromaF.h"
#include "editor/Modules.h"
#include "editor/ranges/RangeArea.h"
#include "effects/Projections.h"
#include "effects/TraceEdges.h"

namespace kroma {
namespace {

// The caption for the trace settings' input boxes.
constexpr const char* kTraceCaption = "Kroma Trace";

// ---- Projections ----

TProjectionOptions ProjectionOptions(const TKromaF& f) {
  // The settings are read from the form at each call, so a toggle applies to the next projection.
  return {.Factor = f.FProjectionFactor, .RetainBorders = f.FRetainBorders, .Sinus = f.FSinus};
}

void ShowRemapped(TKromaF& f, const TBitmap& result) {
  // The remapped pixels replace the work image's, and the whole image is then repainted.
  f.Image().TakePixels(result);
  f.ImageChanged(f.Image().BoundsRect());
}

void AskProjectionFactor(TKromaF& f) {
  double value = 0;
  // The box shows the current factor. An answer that is not a number returns and leaves the factor
  // unchanged.
  if (!TryStrToFloat(f.InputBox("Enter Projection Factor (0.1 .. 1)", FormatFloat(f.FProjectionFactor),
                                "Kroma Projection"),
                     value))
    return;
  // The bounds are inclusive; 1.5 or 0.05 is ignored without a message.
  if (value >= 0.1 && value <= 1) f.FProjectionFactor = value;
}

// ---- Trace ----

// The image (or clip) with its edges marked: indices from the 256-colour
// palette decide which pixels differ.
TBitmap Traced(const TKromaF& f, const TBitmap& picture) {
  // Two copies of the picture, an 8-bit one for the edge test and a 24-bit one that takes the
  // marks, leave the picture itself unchanged.
  TBitmap indices = picture;
  indices.SetPixelFormat(pf8bit);
  TBitmap marked = picture;
  marked.SetPixelFormat(pf24bit);
  TraceEdges(indices, marked, f.FTraceIntensity, f.FTraceColorByte);
  return marked;
}

void TraceImage(TKromaF& f) { ShowRemapped(f, Traced(f, f.Image())); }

// The range is checked before the clip buffer is touched. The range is then copied into the clip,
// traced in place, and pasted back.
void TraceRange(TKromaF& f) {
  RequireRangeArea(f.FRangeRect, f.Image());
  f.FClipCopyMode = cmSrcCopy;
  f.setclip(clWhite);
  f.copyclip();
  f.clip.TakePixels(Traced(f, f.clip));
  f.pasteclip();
}

// An input box answered with an integer from lo to hi; anything else
// leaves the setting alone.
template <typename T>
void AskWithin(TKromaF& f, const char* prompt, T& setting, int lo, int hi) {
  int value = 0;
  // The current setting is shown as an integer, so a byte-sized setting such as the colour byte
  // appears as a number.
  if (!TryStrToInt(f.InputBox(prompt, std::to_string(setting), kTraceCaption), value)) return;
  // The cast happens only after the range check, so 300 for the colour byte is rejected rather
  // than narrowed.
  if (value >= lo && value <= hi) setting = static_cast<T>(value);
}

// ---- Clips ----

// Everything outside the region turns white; the rest is drawn back with
// the image's copy mode.
void ClipToRegion(TKromaF& f, const TRegion& region) {
  TBitmap source = f.Image();
  // Transparent is turned off on the copy; the work image's own flag is left as it was.
  source.Transparent = false;
  TBitmap kept(source.Width(), source.Height());
  // The clip region limits the draw to the figure, and it is cleared before the result is drawn
  // over the whole work image.
  kept.Canvas().SetClipRegion(region);
  kept.Canvas().Draw(0, 0, source);
  kept.Canvas().SetClipRegion(std::nullopt);
  f.Canvas().Draw(0, 0, kept);
}

void ClipEllipse(TKromaF& f) { ClipToRegion(f, TRegion::Ellipse(f.Image().BoundsRect())); }

void ClipDiamond(TKromaF& f) {
  const int w = f.Image().Width(), h = f.Image().Height();
  // The corners are the midpoints of the edges, using w - 1 and h - 1 so they land on the last
  // pixels: for 100 x 60 they are (50, 0), (99, 30), (50, 59) and (0, 30).
  const std::array<TPoint, 4> corners{TPoint{w / 2, 0}, TPoint{w - 1, h / 2}, TPoint{w / 2, h - 1}, TPoint{0, h / 2}};
  ClipToRegion(f, TRegion::Polygon(corners, fmWinding));
}

void AddProjections(TCommandTable& t) {
  t.Add({.Id = "Globe2Click", .Path = "&Image/Projection/&Globe", .Run = [](TKromaF& f) {
           const TBitmap& image = f.Image();
           // The centre uses integer halves, so an image 101 wide is centred on column 50.
           ShowRemapped(f, GlobeProjection(image, image.Width() / 2, image.Height() / 2, ProjectionOptions(f)));
         }});
  t.Add({.Id = "CylinderHorizontal1Click", .Path = "&Image/Projection/Cylinder Horizontal", .Run = [](TKromaF& f) {
           ShowRemapped(f, CylinderRows(f.Image(), f.Image().Height() / 2, ProjectionOptions(f)));
         }});
  t.Add({.Id = "CylinderVertical1Click", .Path = "&Image/Projection/Cylinder Vertical", .Run = [](TKromaF& f) {
           ShowRemapped(f, CylinderColumns(f.Image(), f.Image().Width() / 2, ProjectionOptions(f)));
         }});
  // Settings, placement and pixel-format commands carry KeepsPixelFormat; the projections, traces
  // and clips leave it at its default.
  t.Add({.Id = "Factor1Click", .Path = "&Image/Projection/&Factor...", .Run = AskProjectionFactor,
         .KeepsPixelFormat = true});
  // Each toggle flips its field, and Checked reads the same field, so the menu tick follows it.
  t.Add({.Id = "RetainBorders1Click", .Path = "&Image/Projection/&Retain Borders",
         .Run = [](TKromaF& f) { f.FRetainBorders = !f.FRetainBorders; },
         .Checked = [](const TKromaF& f) { return f.FRetainBorders; }, .KeepsPixelFormat = true});
  t.Add({.Id = "Sinus1Click", .Path = "&Image/Projection/&Sinus", .Run = [](TKromaF& f) { f.FSinus = !f.FSinus; },
         .Checked = [](const TKromaF& f) { return f.FSinus; }, .KeepsPixelFormat = true});
}

void AddTraces(TCommandTable& t) {
  t.Add({.Id = "Moire1Click", .Path = "&Image/&Trace/&Trace", .Run = TraceImage});
  t.Add({.Id = "Trace51Click", .Path = "&Image/&Trace/Trace 5", .Run = [](TKromaF& f) {
           // Each pass traces the previous pass's result.
           for (int i = 0; i < 5; ++i) TraceImage(f);
         }});
  t.Add({.Id = "TraceRange1Click", .Path = "&Image/&Trace/Trace &Range", .Run = TraceRange});
  t.Add({.Id = "ColorByte1Click", .Path = "&Image/&Trace/Color Byte",
         .Run = [](TKromaF& f) { AskWithin(f, "Enter Color Byte (0..255)", f.FTraceColorByte, 0, 255); },
         .KeepsPixelFormat = true});
  t.Add({.Id = "TraceIntensityClick", .Path = "&Image/&Trace/Intensity",
         .Run = [](TKromaF& f) { AskWithin(f, "Enter Trace Intensity (1..15)", f.FTraceIntensity, 1, 15); },
         .KeepsPixelFormat = true});
}

void AddPlacementAndFormat(TCommandTable& t) {
  t.Add({.Id = "Ellipse4Click", .Path = "&Image/Clip/Ellipse", .Run = ClipEllipse});
  t.Add({.Id = "Diamond3Click", .Path = "&Image/Clip/Diamond", .Run = ClipDiamond});
  struct Place {
    const char *id, *item;
    TImagePlacement placement;
  };
  for (const Place& p : {Place{"TopLeft1Click", "Top Left", TImagePlacement::TopLeft},
                         Place{"TopCenter1Click", "Top Center", TImagePlacement::TopCenter},
                         Place{"Center2Click", "Center", TImagePlacement::Center}})
    t.Add({.Id = p.id, .Path = std::string("&Image/Position/") + p.item,
           .Run = [placement = p.placement](TKromaF& f) { f.FImagePlacement = placement; },
           .KeepsPixelFormat = true});
  struct Format {
    const char *id, *item;
    TPixelFormat format;
  };
  for (const Format& p : {Format{"N4bit1Click", "4 bit", pf4bit}, Format{"N8bit1Click", "8 bit", pf8bit},
                          Format{"N16bit1Click", "16 bit", pf16bit}, Format{"N24bit1Click", "24 bit", pf24bit}})
    t.Add({.Id = p.id, .Path = std::string("&Image/Pixel Format/") + p.item,
           .Run = [format = p.format](TKromaF& f) {
             // The format is changed in place and the whole image repainted; Checked ticks the
             // entry matching the image's current format.
             f.Image().SetPixelFormat(format);
             f.ImageChanged(f.Image().BoundsRect());
           },
           .Checked = [format = p.format](const TKromaF& f) { return f.Image().PixelFormat() == format; },
           .KeepsPixelFormat = true});
}

}  // namespace

void RegisterImageRemapCommands(TCommandTable& t) {
  AddProjections(t);
  AddTraces(t);
  AddPlacementAndFormat(t);
}

}  // namespace kroma
