// The Range menu's transforms of the range's pixels: colour logic, square,
// whirl, magnify, tiles and borders, mirror, stretch, reduce and split.
// Each refuses a range that covers no pixel of the image.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "core/Bitmap.h"
#include "core/Canvas.h"
#include "core/IniFile.h"
#include "editor/Commands.h"
#include "editor/KromaF.h"
#include "editor/Modules.h"
#include "editor/Prompts.h"
#include "editor/ranges/RangeArea.h"
#include "editor/ranges/RangeTiles.h"
#include "effects/Whirl.h"

namespace kroma {
namespace {

constexpr const char* kRangeCaption = "Kroma Range";

// clip holds a plain copy of the range; returns the range's pixels.
TRect CaptureRange(TKromaF& f) {
  TRect area = RequireRangeArea(f.FRangeRect, f.Image());
  f.FClipCopyMode = cmSrcCopy;
  f.setclip(clWhite);
  f.copyclip();
  return area;
}

// Every byte of the range combined with the colour's byte by the copy
// mode: And keeps r and k, Or gives (not r) or k, Xor r xor k.
void RangeLogic(TKromaF& f, TCopyMode mode, TColor color) {
  RequireRangeArea(f.FRangeRect, f.Image());
  f.FClipCopyMode = mode;
  f.setclip(color);
  f.copyclip();
  f.pasteclip();
}

void WhirlRange(TKromaF& f, int mode) {
  const TRect area = CaptureRange(f);
  TBitmap turned = WhirlBitmap(f.clip, f.clip.Width() / 2, f.clip.Height() / 2, mode, f.FTurnTable);
  f.Canvas().Draw(area.Left, area.Top, turned);
}

// The middle half of the range, through a 50 x 50 picture, stretched over
// the range. The image's copy mode is left at plain copy.
void MagnifyRange(TKromaF& f) {
  const TRect area = RequireRangeArea(f.FRangeRect, f.Image());
  f.FClipCopyMode = cmSrcCopy;
  f.clip.SetPixelFormat(pf24bit);
  f.clip.SetSize(50, 50);
  f.clip.Transparent = false;
  f.clip.Fill(clWhite);
  const int qw = area.Width() / 4, qh = area.Height() / 4;
  const TRect inner{area.Left + qw, area.Top + qh, area.Right - qw, area.Bottom - qh};
  f.clip.Canvas().CopyMode = f.FClipCopyMode;
  f.clip.Canvas().CopyRect(f.clip.BoundsRect(), f.Image(), inner);
  f.Canvas().CopyMode = cmSrcCopy;
  f.Canvas().StretchDraw(area, f.clip);
}

// The range doubles downwards (never past the image's bottom) and its
// upper half is mirrored over its lower half.
void MirrorRange(TKromaF& f) {
  const TRect area = RequireRangeArea(f.FRangeRect, f.Image());
  const std::int64_t bottom = std::min<std::int64_t>(2 * std::int64_t{area.Bottom} - area.Top, f.Image().Height());
  f.FRangeRect = {area.Left, area.Top, area.Right, static_cast<int>(bottom)};
  CaptureRange(f);
  f.clipmirror();
  f.Canvas().Draw(area.Left, area.Top, f.clip);
}

void StretchRange(TKromaF& f) {
  CaptureRange(f);
  f.Canvas().StretchDraw(f.Image().BoundsRect(), f.clip);
}

// The whole image shrunk into the range.
void ReduceIntoRange(TKromaF& f) {
  const TRect kept = f.FRangeRect;
  const TRect area = RequireRangeArea(kept, f.Image());
  f.FRangeRect = f.Image().BoundsRect();
  CaptureRange(f);
  f.FRangeRect = kept;
  f.Canvas().StretchDraw(area, f.clip);
}

// White over `r` with the brush, which is left as it was.
void FillWhite(TKromaF& f, const TRect& r) {
  TBrush& brush = f.Canvas().Brush;
  const TColor color = brush.Color();
  const TBrushStyle style = brush.Style();
  brush.SetColor(clWhite);
  brush.SetStyle(bsSolid);
  f.Canvas().FillRect(r);
  brush.SetColor(color);
  brush.SetStyle(style);
}

// The lower (right) half of the range moves down (right) by the split
// offset, within the image, and the gap it leaves turns white.
void SplitRange(TKromaF& f, bool vertical) {
  const TRect a = RequireRangeArea(f.FRangeRect, f.Image());
  const int g = f.FSplitOffset;
  TCanvas& c = f.Canvas();
  if (vertical) {
    const int m = a.Top + (a.Bottom - a.Top + 1) / 2;
    c.CopyRect({a.Left, m + g, a.Right, a.Bottom + g}, f.Image(), {a.Left, m, a.Right, a.Bottom});
    FillWhite(f, {a.Left, m, a.Right, m + g});
  } else {
    const int m = a.Left + (a.Right - a.Left + 1) / 2;
    c.CopyRect({m + g, a.Top, a.Right + g, a.Bottom}, f.Image(), {m, a.Top, a.Right, a.Bottom});
    FillWhite(f, {m, a.Top, m + g, a.Bottom});
  }
}

// The range made square by its height (from its width) or its width
// (from its height); only the rectangle changes.
void SquareRange(TKromaF& f, bool toHeight) {
  RequireRangeArea(f.FRangeRect, f.Image());
  TRect r = f.FRangeRect.Normalized();
  if (toHeight)
    r.Bottom = r.Top + r.Width();
  else
    r.Right = r.Left + r.Height();
  f.FRangeRect = r;
}

void SetSplitOffset(TKromaF& f) {
  int value = 20;
  if (!TryStrToInt(f.InputBox("Enter Split Offset (1..50):", std::to_string(f.FSplitOffset), kRangeCaption), value))
    value = 20;
  if (value >= 1 && value <= 50) f.FSplitOffset = value;
}

// The range's pixels laid as tiles by `tile`.
std::function<void(TKromaF&)> Tiled(void (*tile)(TKromaF&, const TBitmap&)) {
  return [tile](TKromaF& f) {
    CaptureRange(f);
    tile(f, f.clip);
  };
}

void AddLogic(TCommandTable& t) {
  struct Row {
    const char* id;
    const char* item;
    TColor color;  // clNone: the colour dialog's
  };
  struct Op {
    const char* menu;
    TCopyMode mode;
    Row rows[4];
  };
  const Op ops[] = {
      {"&And", cmMergeCopy,
       {{"Red2Click", "&Red", clRed}, {"Blue2Click", "&Blue", clBlue}, {"Green2Click", "&Green", clGreen},
        {"User1Click", "&User", clNone}}},
      {"&Or", cmMergePaint,
       {{"Red3Click", "&Red", clRed}, {"Blue3Click", "&Blue", clBlue}, {"Green3Click", "&Green", clGreen},
        {"User2Click", "&User", clNone}}},
      {"&Xor", cmSrcInvert,
       {{"Red4Click", "&Red", clRed}, {"Blue4Click", "&Blue", clBlue}, {"Green4Click", "&Green", clGreen},
        {"User3Click", "&User", clNone}}},
  };
  for (const Op& op : ops)
    for (const Row& row : op.rows) {
      const TCopyMode mode = op.mode;
      const TColor fixed = row.color;
      t.Add({.Id = row.id,
             .Path = std::string("&Range/&Logic/") + op.menu + "/" + row.item,
             .Run = [mode, fixed](TKromaF& f) {
               TColor color = fixed;
               if (color == clNone) {
                 RequireRangeArea(f.FRangeRect, f.Image());
                 color = f.Canvas().Brush.Color();
                 if (!f.Prompts.ChooseColor(color)) return;
               }
               RangeLogic(f, mode, color);
             }});
    }
}

}  // namespace

void RegisterRangeTransformCommands(TCommandTable& t) {
  AddLogic(t);
  t.Add({.Id = "toHeight1Click", .Path = "&Range/Square/to Height", .Run = [](TKromaF& f) { SquareRange(f, true); }});
  t.Add({.Id = "toWidth1Click", .Path = "&Range/Square/to Width", .Run = [](TKromaF& f) { SquareRange(f, false); }});
  struct Whirl {
    const char *id, *item;
    int mode;
  };
  for (const Whirl& w : {Whirl{"WhirlIn1Click", "Whirl In", 0}, Whirl{"WhirlOut2Click", "Whirl Out", 1},
                         Whirl{"WhirlCenter1Click", "Whirl Center", 2}, Whirl{"WhirlDouble1Click", "Whirl Double", 3}})
    t.Add({.Id = w.id, .Path = std::string("&Range/&Whirl/") + w.item,
           .Run = [mode = w.mode](TKromaF& f) { WhirlRange(f, mode); }});
  t.Add({.Id = "Magnify1Click", .Path = "&Range/Magnify", .Run = MagnifyRange});
  t.Add({.Id = "Tile1Click", .Path = "&Range/&Tile/&All", .Run = Tiled(TileAll)});
  t.Add({.Id = "Random1Click", .Path = "&Range/&Tile/&Diagonal", .Run = Tiled(TileDiagonal)});
  t.Add({.Id = "All1Click", .Path = "&Range/&Border/&All", .Run = Tiled(TileAllEdges)});
  t.Add({.Id = "Horizontal2Click", .Path = "&Range/&Border/&Horizontal", .Run = Tiled(TileTopBottom)});
  t.Add({.Id = "Vertical3Click", .Path = "&Range/&Border/&Vertical", .Run = Tiled(TileLeftRight)});
  t.Add({.Id = "Mirror1Click", .Path = "&Range/Mirror", .Run = MirrorRange});
  t.Add({.Id = "Mozaic1Click", .Path = "&Range/Stretch", .Run = StretchRange});
  t.Add({.Id = "Reduce2Click", .Path = "&Range/Reduce", .Run = ReduceIntoRange});
  t.Add({.Id = "SetOffset1Click", .Path = "&Range/Split/Set &Offset...", .Run = SetSplitOffset});
  t.Add({.Id = "Vertical4Click", .Path = "&Range/Split/&Vertical", .Run = [](TKromaF& f) { SplitRange(f, true); }});
  t.Add({.Id = "Horizontal3Click", .Path = "&Range/Split/&Horizontal",
         .Run = [](TKromaF& f) { SplitRange(f, false); }});
}

}  // namespace kroma
