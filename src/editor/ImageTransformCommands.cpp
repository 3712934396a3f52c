// The one-click transforms of the Image menu over the whole image: rolls
// by one pixel, flips, mirrors, channel swaps, shadows, pixelizing, grey,
// spray, the patterns in the colour panel's two colours, invert, the
// whirls, and magnifying and reducing by a factor. None of them pushes the
// image for undo; each leaves a 24-bit image.
#include <algorithm>
#include <string>

#include "core/Bitmap.h"
#include "core/Canvas.h"
#include "core/Numeric.h"
#include "editor/Commands.h"
#include "editor/KromaF.h"
#include "editor/Modules.h"
#include "editor/Prompts.h"
#include "editor/WorkImage.h"
#include "effects/FlipMirror.h"
#include "effects/ImageShifts.h"
#include "effects/ToneFilters.h"
#include "effects/Whirl.h"

namespace kroma {
namespace {

// fn(image) on the work image in place; the view repaints all of it.
template <typename Fn>
void OnImage(TKromaF& f, Fn fn) {
  fn(f.Image());
  f.ImageChanged(f.Image().BoundsRect());
}

// The image drawn into a bitmap of its size divided by the factor (at
// least one pixel a side) and back over itself, nearest pixel both ways.
void Pixelize(TKromaF& f, int factor) {
  TBitmap& image = f.Image();
  TBitmap source = image;
  source.Transparent = false;
  TBitmap small(std::max(1, image.Width() / factor), std::max(1, image.Height() / factor));
  small.Canvas().StretchDraw(small.BoundsRect(), source);
  f.Canvas().StretchDraw(image.BoundsRect(), small);
}

// Grey goes through the range buffer, which holds the grey image afterwards.
void Grayscale(TKromaF& f) {
  f.clip.Assign(f.Image());
  f.clip.SetPixelFormat(pf24bit);
  FxGrayScale(f.clip);
  f.Image().Assign(f.clip);
  f.ImageReplaced();
}

// The image stretched (nearest pixel) into width x height; the undo slots
// take the size, cropping or padding the images they hold.
void ScaleImage(TKromaF& f, int width, int height) {
  CheckWorkImageFits(width, height);
  TBitmap copy = f.Image();
  copy.Transparent = false;
  f.Image().SetSize(width, height);
  f.Canvas().StretchDraw(f.Image().BoundsRect(), copy);
  f.ResizeUndoSlots(width, height);
  f.ImageReplaced();
}

// Up to 256 pixels wide; a larger result does nothing.
void imgMagnify(TKromaF& f, int factor) {
  const TBitmap& image = f.Image();
  if (std::int64_t{factor} * image.Width() > 256) return;
  ScaleImage(f, factor * image.Width(), std::max(1, factor * image.Height()));
}

// Down to 16 pixels wide; a narrower result does nothing. A height below
// the factor keeps one row.
void imgReduce(TKromaF& f, int factor) {
  const TBitmap& image = f.Image();
  if (static_cast<double>(image.Width()) / factor < 16) return;
  ScaleImage(f, image.Width() / factor, std::max(1, image.Height() / factor));
}

void Wedge1Click(TKromaF& f) {
  if (!FxMirrorWedge(f.Image())) {
    f.Prompts.ShowMessage("image must be square");
    return;
  }
  f.ImageChanged(f.Image().BoundsRect());
}

void Whirl(TKromaF& f, int mode) {
  TBitmap& image = f.Image();
  TBitmap turned = WhirlBitmap(image, image.Width() / 2, image.Height() / 2, mode, f.FTurnTable);
  image.TakePixels(turned);
  f.ImageChanged(image.BoundsRect());
}

// ---- Patterns in the colour panel's two colours ----

struct TPatternGrid {
  int n, cw, ch, w, h;
  TColor first, second;
};

TPatternGrid GridOf(TKromaF& f) {
  const int n = std::max(1, f.FBlockCount);
  const int w = f.Image().Width(), h = f.Image().Height();
  return {n, w / n, h / n, w, h, f.gamma.FirstColor(), f.gamma.SecondColor()};
}

void Checkerboard1Click(TKromaF& f) {
  const TPatternGrid g = GridOf(f);
  TCanvas& c = f.Canvas();
  for (int r = 0; r < g.n; ++r)
    for (int j = 0; j < g.n; ++j) {
      c.Brush.SetColor((r + j) % 2 == 0 ? g.first : g.second);
      c.FillRect({j * g.cw, r * g.ch, (j + 1) * g.cw, (r + 1) * g.ch});
    }
  c.Brush.SetColor(g.second);
}

// Figures drawn with the pen off, in the second colour for even i and the
// first for odd i: n bars, or n div 2 nested figures. The pen style comes
// back afterwards.
template <typename Figure>
void Figures(TKromaF& f, bool nested, Figure figure) {
  const TPatternGrid g = GridOf(f);
  TCanvas& c = f.Canvas();
  const TPenStyle style = c.Pen.Style;
  c.Pen.Style = psClear;
  for (int i = 0; i < (nested ? g.n / 2 : g.n); ++i) {
    c.Brush.SetColor(i % 2 == 0 ? g.second : g.first);
    figure(c, g, i);
  }
  c.Brush.SetColor(g.second);
  c.Pen.Style = style;
}

void AddPatterns(TCommandTable& t) {
  t.Add({.Id = "Checkerboard1Click", .Path = "&Image/Effects/Checkerboard", .Run = Checkerboard1Click});
  t.Add({.Id = "Darts1Click", .Path = "&Image/Effects/Dartboard", .Run = [](TKromaF& f) {
           Figures(f, true, [](TCanvas& c, const TPatternGrid& g, int i) {
             c.Ellipse(i * g.cw, i * g.ch, g.w - i * g.cw, g.h - i * g.ch);
           });
         }});
  t.Add({.Id = "Rectangles1Click", .Path = "&Image/Effects/Rectangles", .Run = [](TKromaF& f) {
           Figures(f, true, [](TCanvas& c, const TPatternGrid& g, int i) {
             c.Rectangle(i * g.cw, i * g.ch, g.w - i * g.cw, g.h - i * g.ch);
           });
         }});
  t.Add({.Id = "RoundRectangles1Click", .Path = "&Image/Effects/Round Rectangles", .Run = [](TKromaF& f) {
           Figures(f, true, [](TCanvas& c, const TPatternGrid& g, int i) {
             c.RoundRect(i * g.cw, i * g.ch, g.w - i * g.cw, g.h - i * g.ch, 2 * g.cw, 2 * g.ch);
           });
         }});
  t.Add({.Id = "Horizontal7Click", .Path = "&Image/Effects/Bars/Horizontal", .Run = [](TKromaF& f) {
           Figures(f, false, [](TCanvas& c, const TPatternGrid& g, int i) {
             c.Rectangle(0, i * g.ch, g.w, (i + 1) * g.ch);
           });
         }});
  t.Add({.Id = "Vertical8Click", .Path = "&Image/Effects/Bars/Vertical", .Run = [](TKromaF& f) {
           Figures(f, false, [](TCanvas& c, const TPatternGrid& g, int i) {
             c.Rectangle(i * g.cw, 0, (i + 1) * g.cw, g.h);
           });
         }});
}

void AddMovesFlipsMirrors(TCommandTable& t) {
  t.Add({.Id = "ByteShiftLeft1Click", .Path = "&Image/Move/Left", .Shortcut = "Ctrl+L",
         .Run = [](TKromaF& f) { OnImage(f, FxRollLeft); }});
  t.Add({.Id = "ByteShiftRight1Click", .Path = "&Image/Move/Right", .Shortcut = "Ctrl+R",
         .Run = [](TKromaF& f) { OnImage(f, FxRollRight); }});
  t.Add({.Id = "ShiftUp1Click", .Path = "&Image/Move/Up", .Shortcut = "Ctrl+U",
         .Run = [](TKromaF& f) { OnImage(f, FxRollUp); }});
  t.Add({.Id = "ShiftDown1Click", .Path = "&Image/Move/Down", .Shortcut = "Ctrl+D",
         .Run = [](TKromaF& f) { OnImage(f, FxRollDown); }});
  t.Add({.Id = "Horizontal4Click", .Path = "&Image/Flip/Right", .Run = [](TKromaF& f) { OnImage(f, FxFlipRight); }});
  t.Add({.Id = "Vertical5Click", .Path = "&Image/Flip/Down", .Run = [](TKromaF& f) { OnImage(f, FxFlipDown); }});
  t.Add({.Id = "Down1Click", .Path = "&Image/Mirror/&Down", .Run = [](TKromaF& f) { OnImage(f, FxMirrorDown); }});
  t.Add({.Id = "Up1Click", .Path = "&Image/Mirror/&Up", .Run = [](TKromaF& f) { OnImage(f, FxMirrorUp); }});
  t.Add({.Id = "Left2Click", .Path = "&Image/Mirror/&Left", .Run = [](TKromaF& f) { OnImage(f, FxMirrorLeft); }});
  t.Add({.Id = "Right2Click", .Path = "&Image/Mirror/&Right", .Run = [](TKromaF& f) { OnImage(f, FxMirrorRight); }});
  t.Add({.Id = "QuadTopLeft1Click", .Path = "&Image/Mirror/Quad Top Left",
         .Run = [](TKromaF& f) { OnImage(f, FxMirrorQuadTopLeft); }});
  t.Add({.Id = "Wedge1Click", .Path = "&Image/Mirror/&Wedge", .Run = Wedge1Click});
}

void AddColorsShadowsPixelize(TCommandTable& t) {
  t.Add({.Id = "RollColors1Click", .Path = "&Image/Colors/Roll RGB",
         .Run = [](TKromaF& f) { OnImage(f, FxRollColors); }});
  // By byte: Swap RG exchanges blue and green, Swap GB green and red, Swap
  // RB blue and red.
  struct Swap {
    const char *id, *path;
    int a, b;
  };
  for (const Swap& s : {Swap{"SwapRG1Click", "&Image/Colors/Swap RG", 0, 1},
                        Swap{"SwapGB1Click", "&Image/Colors/Swap GB", 1, 2},
                        Swap{"SwapRB1Click", "&Image/Colors/Swap RB", 0, 2}})
    t.Add({.Id = s.id, .Path = s.path, .Run = [a = s.a, b = s.b](TKromaF& f) {
             OnImage(f, [&](TBitmap& image) { FxSwapChannels(image, a, b); });
           }});
  struct Shadow {
    const char *id, *path;
    TShadowDirection direction;
  };
  for (const Shadow& s : {Shadow{"Extrude1Click", "&Image/Shadow/Up Left", TShadowDirection::UpLeft},
                          Shadow{"UpRight1Click", "&Image/Shadow/Up Right", TShadowDirection::UpRight},
                          Shadow{"DownLeft1Click", "&Image/Shadow/Down Left", TShadowDirection::DownLeft},
                          Shadow{"DownRight1Click", "&Image/Shadow/Down Right", TShadowDirection::DownRight}})
    t.Add({.Id = s.id, .Path = s.path, .Run = [d = s.direction](TKromaF& f) {
             OnImage(f, [&](TBitmap& image) { FxShadow(image, d); });
           }});
  struct Factor {
    const char* id;
    int factor;
  };
  for (const Factor& p : {Factor{"Square1Click", 2}, Factor{"N33Click", 3}, Factor{"N43Click", 4},
                          Factor{"N52Click", 5}, Factor{"N102Click", 10}, Factor{"N151Click", 15},
                          Factor{"N201Click", 20}})
    t.Add({.Id = p.id, .Path = "&Image/Pixelize/" + std::to_string(p.factor),
           .Run = [a = p.factor](TKromaF& f) { Pixelize(f, a); }});
}

void AddWhirlsAndSizes(TCommandTable& t) {
  struct Entry {
    const char *id, *caption;
  };
  constexpr Entry kWhirls[kWhirlModes] = {
      {"Whirl1Click", "Whirl In"},           {"WhirlOut1Click", "Whirl Out"},
      {"WhirlRight1Click", "Whirl Center"},  {"DoubleWhirl1Click", "Double Whirl"},
      {"WirlWave101Click", "Wirl Wave 10"},  {"WirlWave201Click", "Wirl Wave 20"},
      {"Ripple101Click", "Ripple 10"},       {"Ripple201Click", "Ripple 20"},
      {"WhirlRevert1Click", "Whirl Band 90"}, {"WhirlQuickRevert1Click", "Whirl Band 45"},
      {"WhirlBand251Click", "Whirl Band 25"}, {"WhirlRevert2Click", "Whirl Revert"}};
  for (int mode = 0; mode < kWhirlModes; ++mode)
    t.Add({.Id = kWhirls[mode].id, .Path = std::string("&Image/Whirl/") + kWhirls[mode].caption,
           .Run = [mode](TKromaF& f) { Whirl(f, mode); }});
  struct Factor {
    const char *magnify, *reduce;
    int factor;
  };
  for (const Factor& s : {Factor{"N21Click", "x21Click", 2}, Factor{"N42Click", "x41Click", 4},
                          Factor{"N82Click", "x81Click", 8}}) {
    std::string caption("x");
    caption += std::to_string(s.factor);
    t.Add({.Id = s.magnify, .Path = "&Image/Resize/&Magnify/" + caption,
           .Run = [a = s.factor](TKromaF& f) { imgMagnify(f, a); }});
    t.Add({.Id = s.reduce, .Path = "&Image/Resize/&Reduce/" + caption,
           .Run = [a = s.factor](TKromaF& f) { imgReduce(f, a); }});
  }
}

}  // namespace

void RegisterImageTransformCommands(TCommandTable& t) {
  AddMovesFlipsMirrors(t);
  AddColorsShadowsPixelize(t);
  t.Add({.Id = "Grayscale1Click", .Path = "&Image/Effects/&Grayscale", .Run = Grayscale});
  t.Add({.Id = "Spray2Click", .Path = "&Image/Effects/&Spray",
         .Run = [](TKromaF& f) { OnImage(f, [](TBitmap& image) { FxSprayImage(image, 30); }); }});
  AddPatterns(t);
  t.Add({.Id = "Invert1Click", .Path = "&Image/&Invert", .Run = [](TKromaF& f) { OnImage(f, FxInvert); }});
  AddWhirlsAndSizes(t);
}

}  // namespace kroma
