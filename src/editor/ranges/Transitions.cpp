// The Range menu's transitions (a banded colour ramp over the range in
// five forms) and masks (everything outside a white figure painted white),
// with their settings, and the Image menu's mask pictures.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/Bitmap.h"
#include "core/Canvas.h"
#include "core/IniFile.h"
#include "editor/Commands.h"
#include "editor/KromaF.h"
#include "editor/Modules.h"
#include "editor/Prompts.h"
#include "editor/WorkImage.h"

namespace kroma {
namespace {

constexpr std::string_view kTransitionsCaption = "Kroma Transitions";

enum class TTransitionForm { Horizontal, Vertical, Conical, Elliptical, Rounded };

// The number of bands a range of w x h pixels gets. The lowering below 20
// pixels stays in FTransBands for later transitions. Beyond it, a form
// never gets more bands than it can draw: a band at least one pixel wide
// (or high), a nested figure that steps in by at least one pixel.
int BandsFor(TKromaF& f, TTransitionForm form, int w, int h) {
  const int across = form == TTransitionForm::Horizontal ? w : h;
  if (across < 20) f.FTransBands = std::max(1, across - 1);
  int n = f.FTransBands;
  switch (form) {
    case TTransitionForm::Horizontal: n = std::min(n, w); break;
    case TTransitionForm::Vertical: n = std::min(n, h); break;
    default: n = std::min(n, std::max(1, std::min(w, h) / 2)); break;
  }
  return std::max(1, n);
}

// Band i of a nested form: the rectangle that closes in on the centre by
// (dx, dy) a band, and the corner of the rounded form.
struct TNested {
  TRect rect;
  int dx, dy, cw, ch;
};

TNested NestedStart(const TKromaF& f, int w, int h, int n) {
  int dy = (h / n) / 2, dx = (w / n) / 2;
  if (f.FTransYStep != 0 && f.FTransYStep < dy) dy = f.FTransYStep;
  if (f.FTransXStep != 0 && f.FTransXStep < dx) dx = f.FTransXStep;
  return {{0, 0, w, h}, dx, dy, std::min(w / 4, 20), std::min(h / 4, 20)};
}

// The ramp runs from the start colour towards the end colour in n bands,
// band i in S + i (E - S) / n (rounded ties to even), so the last band is
// one step short of E. The steps come from the number of bands drawn, so a
// small range that lowers it still shows the whole ramp.
void Transition(TKromaF& f, TTransitionForm form) {
  f.FClipCopyMode = cmSrcCopy;
  f.setclip(clWhite);
  f.copyclip();
  TBitmap& clip = f.clip;
  const int w = clip.Width(), h = clip.Height();
  const int n = BandsFor(f, form, w, h);
  const TColor s = ColorToRGB(f.FTransStartColor), e = ColorToRGB(f.FTransEndColor);
  const double dr = (GetRValue(e) - GetRValue(s)) / static_cast<double>(n);
  const double dg = (GetGValue(e) - GetGValue(s)) / static_cast<double>(n);
  const double db = (GetBValue(e) - GetBValue(s)) / static_cast<double>(n);
  double r = GetRValue(s), g = GetGValue(s), b = GetBValue(s);

  TCanvas& c = clip.Canvas();
  const TPenStyle penStyle = c.Pen.Style;
  if (form == TTransitionForm::Elliptical || form == TTransitionForm::Rounded) c.Pen.Style = psClear;
  c.Brush.SetColor(s);
  TNested nested = NestedStart(f, w, h, n);
  for (int i = 0; i < n; ++i) {
    switch (form) {
      case TTransitionForm::Horizontal: c.FillRect({i * (w / n), 0, (i + 1) * (w / n), h}); break;
      case TTransitionForm::Vertical: c.FillRect({0, i * (h / n), w, (i + 1) * (h / n)}); break;
      case TTransitionForm::Conical: c.FillRect(nested.rect); break;
      case TTransitionForm::Elliptical: c.Ellipse(nested.rect); break;
      case TTransitionForm::Rounded: {
        const TRect& q = nested.rect;
        c.RoundRect(q.Left, q.Top, q.Right, q.Bottom, nested.cw, nested.ch);
        if (nested.cw > 0) --nested.cw;
        if (nested.ch > 0) --nested.ch;
        break;
      }
    }
    nested.rect = {nested.rect.Left + nested.dx, nested.rect.Top + nested.dy, nested.rect.Right - nested.dx,
                   nested.rect.Bottom - nested.dy};
    r += dr;
    g += dg;
    b += db;
    c.Brush.SetColor(RGB(static_cast<std::uint8_t>(std::nearbyint(r)), static_cast<std::uint8_t>(std::nearbyint(g)),
                         static_cast<std::uint8_t>(std::nearbyint(b))));
  }
  c.Pen.Style = penStyle;
  f.pasteclip();
}

// ---- Masks ----

// clip := the range's size filled with `background`, its canvas ready to
// draw the white figure with a solid black pen.
TCanvas& MaskCanvas(TKromaF& f, TColor background) {
  f.setclip(background);
  TCanvas& c = f.clip.Canvas();
  c.Pen.Style = psSolid;
  c.Pen.Color = clBlack;
  c.Pen.Width = 1;
  c.Pen.Mode = pmCopy;
  c.Brush.SetColor(clWhite);
  c.Brush.SetStyle(bsSolid);
  return c;
}

// The mask onto the range: white keeps the image, black makes it white.
void ApplyMask(TKromaF& f) {
  TCanvas& image = f.Canvas();
  const TCopyMode mode = image.CopyMode;
  image.CopyMode = cmMergePaint;
  f.pasteclip();
  image.CopyMode = mode;
}

// 16 x 16 cells, white where row + column is even. A range narrower or
// lower than 16 pixels has cells of no size: what lies beyond the cells is
// white, so it keeps the image.
void Squares1Click(TKromaF& f) {
  TCanvas& c = MaskCanvas(f, clWhite);
  const int cw = f.clip.Width() / 16, ch = f.clip.Height() / 16;
  for (int r = 0; r < 16; ++r)
    for (int k = 0; k < 16; ++k) {
      c.Brush.SetColor((r + k) % 2 == 0 ? clWhite : clBlack);
      c.FillRect({k * cw, r * ch, (k + 1) * cw, (r + 1) * ch});
    }
  ApplyMask(f);
}

void Ovals1Click(TKromaF& f) {
  TCanvas& c = MaskCanvas(f, clBlack);
  c.Ellipse(0, 0, f.clip.Width() - 1, f.clip.Height() - 1);
  ApplyMask(f);
}

void Diamonds1Click(TKromaF& f) {
  TCanvas& c = MaskCanvas(f, clBlack);
  const int w = f.clip.Width(), h = f.clip.Height();
  const TPoint points[] = {{w / 2, 0}, {w - 1, h / 2}, {w / 2, h - 1}, {0, h / 2}};
  c.Polygon(points);
  ApplyMask(f);
}

// A regular octagon's side for the circumradius w div 2 is 2 sin 22.5
// degrees of it; the inset d comes from the width for both axes.
void Octagon1Click(TKromaF& f) {
  TCanvas& c = MaskCanvas(f, clBlack);
  const int w = f.clip.Width(), h = f.clip.Height();
  const int s = static_cast<int>(std::nearbyint((w / 2) * 0.7653668647301795));
  const int d = (w - s) / 2;
  const TPoint points[] = {{d, 0},         {w - d - 1, 0},     {w - 1, d}, {w - 1, h - d - 1},
                           {w - d - 1, h - 1}, {d, h - 1}, {0, h - d - 1}, {0, d}};
  c.Polygon(points);
  ApplyMask(f);
}

void UserMask1Click(TKromaF& f) {
  TCanvas& c = MaskCanvas(f, clWhite);
  TBitmap mask = f.FUserMask;
  mask.Transparent = false;
  c.StretchDraw(f.clip.BoundsRect(), mask);
  ApplyMask(f);
}

// A file that cannot be read keeps the old mask.
void MaskfromFile1Click(TKromaF& f) { AskPicture(f, "Open", f.FUserMask); }

// Pixels of the brush colour become white, all others black.
void Brush1Click(TKromaF& f) {
  TBitmap& image = f.Image();
  const TColor key = ColorToRGB(f.Canvas().Brush.Color());
  const std::uint8_t kb = GetBValue(key), kg = GetGValue(key), kr = GetRValue(key);
  for (int y = 0; y < image.Height(); ++y) {
    std::uint8_t* p = image.ScanLine(y);
    for (int x = 0; x < image.Width(); ++x, p += 3) {
      const std::uint8_t v = p[0] == kb && p[1] == kg && p[2] == kr ? 255 : 0;
      p[0] = p[1] = p[2] = v;
    }
  }
  f.ImageChanged(image.BoundsRect());
}

// ---- Settings ----

// An input box of the transitions; text that is no number gives
// `fallback`, and a value outside lo .. hi leaves the setting alone.
void AskSetting(TKromaF& f, const std::string& prompt, const std::string& shown, int fallback, int lo, int hi,
                int& setting) {
  int value = fallback;
  if (!TryStrToInt(f.InputBox(prompt, shown, kTransitionsCaption), value)) value = fallback;
  if (value >= lo && value <= hi) setting = value;
}

void AskColor(TKromaF& f, TColor& setting) {
  TColor color = setting;
  if (f.Prompts.ChooseColor(color)) setting = color;
}

}  // namespace

void RegisterTransitionCommands(TCommandTable& t) {
  t.Add({.Id = "StartColor1Click", .Path = "&Range/&Transition/&Start Color...",
         .Run = [](TKromaF& f) { AskColor(f, f.FTransStartColor); }});
  t.Add({.Id = "EndColor1Click", .Path = "&Range/&Transition/&End Color...",
         .Run = [](TKromaF& f) { AskColor(f, f.FTransEndColor); }});
  t.Add({.Id = "Bands1Click", .Path = "&Range/&Transition/&Bands...", .Run = [](TKromaF& f) {
           AskSetting(f, "Enter Number of Bands (8..40):", std::to_string(f.FTransBands), 20, 8, 40, f.FTransBands);
         }});
  t.Add({.Id = "Xstep1Click", .Path = "&Range/&Transition/Xstep...",
         .Run = [](TKromaF& f) { AskSetting(f, "Enter Xstep (0..25)", "0", 0, 0, 25, f.FTransXStep); }});
  t.Add({.Id = "Ystep1Click", .Path = "&Range/&Transition/Ystep...",
         .Run = [](TKromaF& f) { AskSetting(f, "Enter Ystep (0..25)", "0", 0, 0, 25, f.FTransYStep); }});
  struct Form {
    const char *id, *path;
    TTransitionForm form;
  };
  for (const Form& form : {Form{"Fluid1Click", "&Range/&Transition/&Horizontal", TTransitionForm::Horizontal},
                           Form{"Vertical2Click", "&Range/&Transition/&Vertical", TTransitionForm::Vertical},
                           Form{"Conical1Click", "&Range/&Transition/&Conical", TTransitionForm::Conical},
                           Form{"Elliptical1Click", "&Range/&Transition/&Elliptical", TTransitionForm::Elliptical},
                           Form{"Rounded1Click", "&Range/&Transition/&Rounded", TTransitionForm::Rounded}})
    t.Add({.Id = form.id, .Path = form.path, .Run = [which = form.form](TKromaF& f) { Transition(f, which); }});
  t.Add({.Id = "Squares1Click", .Path = "&Range/&Mask/&Squares", .Run = Squares1Click});
  t.Add({.Id = "Ovals1Click", .Path = "&Range/&Mask/&Oval", .Run = Ovals1Click});
  t.Add({.Id = "Diamonds1Click", .Path = "&Range/&Mask/&Diamond", .Run = Diamonds1Click});
  t.Add({.Id = "Octagon1Click", .Path = "&Range/&Mask/Octagon", .Run = Octagon1Click});
  t.Add({.Id = "UserMask1Click", .Path = "&Range/&Mask/&User Mask", .Run = UserMask1Click});
  t.Add({.Id = "MaskfromImage1Click", .Path = "&Image/Mask/from Image",
         .Run = [](TKromaF& f) { f.FUserMask = f.Image(); }});
  t.Add({.Id = "MaskfromFile1Click", .Path = "&Image/Mask/from File...", .Run = MaskfromFile1Click});
  t.Add({.Id = "Brush1Click", .Path = "&Image/Mask/Brush", .Run = Brush1Click});
}

}  // namespace kroma
