// The paste brushes, which stamp the range at the pointer (as it is, as a
// mask, or with one colour kept or left out), and the pattern store: 32
// patterns of 8 x 8 pixels that become the canvas brush, taken from the
// image, shown large for editing, opened from and saved to files, and used
// to paint a label's letters.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "core/Bitmap.h"
#include "core/BmpCodec.h"
#include "core/Canvas.h"
#include "core/Error.h"
#include "core/Text.h"
#include "editor/Commands.h"
#include "editor/KromaF.h"
#include "editor/Modules.h"
#include "editor/Prompts.h"
#include "editor/ShapeHelpers.h"
#include "editor/ToolSteps.h"
#include "editor/WorkImage.h"
#include "editor/gadgets/LabelGadget.h"
#include "editor/ranges/RangeArea.h"
#include "effects/PaintFX.h"
#include "files/ImageFiles.h"

namespace kroma {
namespace {

// The range as pixels of the image: normalised, so a range dragged up or
// left pastes the same; an empty range is an Error.
TRect Range(TKromaF& f) { return RequireRangeArea(f.FRangeRect, f.Image()); }

TRect At(const TMouseEvent& e, const TRect& range) {
  return {e.X, e.Y, ClampToInt(std::int64_t{e.X} + range.Width()), ClampToInt(std::int64_t{e.Y} + range.Height())};
}

// The range copied within the image with the canvas copy mode; the canvas
// reads the source as it was, also where the two overlap.
void PasteAt(TKromaF& f, const TMouseEvent& e) {
  const TRect range = Range(f);
  f.Canvas().CopyRect(At(e, range), f.Image(), range);
}

void PasteMove(TKromaF& f, const TMouseEvent& e) {
  if (e.Shift & ssShift) PasteAt(f, e);  // a trail of copies
}

// The range as a mask of the colour panel's second colour: that colour
// white, every other black.
void PasteMaskRelease(TKromaF& f, const TMouseEvent& e) {
  const TRect range = Range(f);
  TBitmap mask(range.Width(), range.Height());
  mask.Canvas().CopyRect(mask.BoundsRect(), f.Image(), range);
  const TColor key = ColorToRGB(f.gamma.SecondColor());
  for (int y = 0; y < mask.Height(); ++y) {
    std::uint8_t* p = mask.ScanLine(y);
    for (int x = 0; x < mask.Width(); ++x, p += 3) {
      const bool keyed = p[0] == GetBValue(key) && p[1] == GetGValue(key) && p[2] == GetRValue(key);
      p[0] = p[1] = p[2] = keyed ? 255 : 0;
    }
  }
  f.Canvas().CopyRect(At(e, range), mask, mask.BoundsRect());
}

// Only the pixels of the brush colour (keep), or all others (drop); black
// is never pasted.
template <bool Keep>
void PasteColorRelease(TKromaF& f, const TMouseEvent& e) {
  f.FClipCopyMode = cmSrcCopy;
  f.setclip(clWhite);
  f.copyclip();
  const TColor brush = f.Canvas().Brush.Color();
  if (Keep)
    TkelPaintFX::KeepColor(f.clip, brush);
  else
    TkelPaintFX::DropColor(f.clip, brush);
  f.Canvas().Draw(e.X, e.Y, f.clip);
  f.clip.Transparent = false;
}

// ---- The pattern store ----

constexpr int kPatternSize = 8, kPatternCount = 32;

TBitmap PatternOf(const TKromaF& f, int index) {
  TBitmap cell(kPatternSize, kPatternSize);
  cell.Canvas().CopyRect(cell.BoundsRect(), f.FPatterns,
                         {index * kPatternSize, 0, (index + 1) * kPatternSize, kPatternSize});
  return cell;
}

// The whole image shrunk to 8 x 8 by the canvas's nearest pixel, which
// takes the pixel at the middle of each block (4, 4 of an 8 x 8 block of
// a 64 x 64 image), becomes the selected pattern.
void UpdatePattern1Click(TKromaF& f) {
  if (f.FPatternIndex < 0) return;
  TBitmap image = f.Image();
  image.Transparent = false;
  TBitmap small(kPatternSize, kPatternSize);
  small.Canvas().StretchDraw(small.BoundsRect(), image);
  f.FPatterns.Canvas().CopyRect({f.FPatternIndex * kPatternSize, 0, (f.FPatternIndex + 1) * kPatternSize, kPatternSize},
                                small, small.BoundsRect());
  f.PatListClick(f.FPatternIndex);
}

void EditPattern1Click(TKromaF& f) {
  const TBitmap* pattern = f.Canvas().Brush.Bitmap();
  if (!pattern) return;
  const TBitmap big = *pattern;
  f.Canvas().StretchDraw(f.Image().BoundsRect(), big);
}

void OpenPattern1Click(TKromaF& f) {
  TBitmap picture;
  if (!AskPicture(f, "Open Pattern", picture)) return;
  picture.Transparent = false;
  f.Canvas().StretchDraw(f.Image().BoundsRect(), picture);
}

// The image shrunk to FBlockCount squared, in 16 colours, as a bitmap
// file: the name's extension becomes ".bmp", so that the file can be
// opened again by its name.
void SavePattern1Click(TKromaF& f) {
  TFileChoice choice;
  choice.Title = "Save Pattern";
  choice.Filters = {{"BMP Files", "*.bmp"}, {"Graphic Files (bmp,gif,ico,tif, jpg or png)", "*.bmp;*.gif;*.ico;*.tif;*.jpg;*.png"}};
  std::string path;
  if (!f.Prompts.ChooseSaveFile(choice, path)) return;
  const int n = std::max(1, f.FBlockCount);
  TBitmap image = f.Image();
  image.Transparent = false;
  TBitmap small(n, n);
  small.Canvas().StretchDraw(small.BoundsRect(), image);
  small.SetPixelFormat(pf4bit);
  SaveBmpFile(std::filesystem::path(path).replace_extension(".bmp").string(), small);
}

// The label's letters filled with the pattern. The letters are drawn
// offscreen, unsmoothed, in the font's colour on white: every pixel is a
// letter's or not.
void PaintPatternBrush1Click(TKromaF& f) {
  const TBitmap* pattern = f.Canvas().Brush.Bitmap();
  if (!pattern) {
    f.Prompts.ShowMessage("no pattern selected");
    return;
  }
  auto* label = dynamic_cast<TLabelGadget*>(f.Gadgets().Find(f.FPopupComponent));
  if (!label) throw Error("Open the label's menu first: these commands work on the label it was opened on");
  const int lw = label->Width(), lh = label->Height();
  TBitmap filled(lw, lh);
  filled.Canvas().Brush.SetBitmap(pattern);
  filled.Canvas().FillRect(filled.BoundsRect());
  TBitmap letters(lw, lh);
  TCanvas& c = letters.Canvas();
  c.Font = label->Font;
  c.Font.Quality = fqNonAntialiased;
  c.Brush.SetStyle(bsClear);
  const int height = std::max(1, GetFontMetrics(label->Font).Height);
  const std::vector<std::string> lines = label->Lines();
  for (std::size_t i = 0; i < lines.size(); ++i) c.TextOut(0, static_cast<int>(i) * height, lines[i]);
  letters.Transparent = true;
  letters.SetTransparentColor(label->Font.Color);
  filled.Canvas().Draw(0, 0, letters);
  filled.Transparent = true;
  filled.SetTransparentColor(filled.GetPixel(0, lh - 1));
  f.Canvas().Draw(label->Left, label->Top, filled);
}

}  // namespace

void TKromaF::PatListClick(int index) {
  TRecordedAction recorded(&Recorder, [=] { return "app.pattern = " + std::to_string(index) + ";"; });
  if (index < 0 || index >= kPatternCount) return;
  FPatternIndex = index;
  FPatternCell = PatternOf(*this, index);
  Canvas().Brush.SetBitmap(nullptr);
  Canvas().Brush.SetBitmap(&FPatternCell);
  // A brush with a pattern fills with it whatever its style was (a clear
  // brush would paint nothing).
  Canvas().Brush.SetStyle(bsSolid);
}

void RegisterPasteBrushes(TToolStepRegistry& steps) {
  steps.Register("paste", {.Move = PasteMove, .Release = PasteAt});
  steps.Register("pastemask", {.Release = PasteMaskRelease});
  steps.Register("pastecolor", {.Release = PasteColorRelease<true>});
  steps.Register("pastecolorx", {.Release = PasteColorRelease<false>});
}

void RegisterPatternCommands(TCommandTable& t) {
  t.Add({.Id = "UpdatePattern1Click", .Path = "@patpopup/Update", .Run = UpdatePattern1Click});
  t.Add({.Id = "EditPattern1Click", .Path = "@patpopup/Edit", .Run = EditPattern1Click});
  t.Add({.Id = "OpenPattern1Click", .Path = "&File/Open Pattern...", .Run = OpenPattern1Click});
  t.Add({.Id = "SavePattern1Click", .Path = "&File/Save Pattern...", .Run = SavePattern1Click});
  t.Add({.Id = "PaintPatternBrush1Click", .Path = "@Labelpop/Paint Pattern Brush", .Run = PaintPatternBrush1Click});
}

}  // namespace kroma
