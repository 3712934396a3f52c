/*
 * Range operations on the editor state f: the range rectangle FRangeRect is read through
 * RequireRangeArea, and its pixels go to a new 24-bit bitmap or to f.clip. Results land in the
 * image, the clipboard or the floating range FloatImage1. Gluing and combining read the floating
 * picture through FloatingPicture, rewrite the image's rows in place, and then notify through
 * ResizeUndoSlots, ImageReplaced or ImageChanged.
 */
#include "editor/ranges/RangeOps.h"

#include <algorithm>
#include <cstring>

#include "core/Canvas.h"
#include "core/Error.h"
#include "editor/Desktop.h"
#include "editor/KromaF.h"
#include "editor/gadgets/ImageGadget.h"
#include "editor/ranges/RangeArea.h"

namespace kroma {
namespace {

// A cmSrcCopy copy of the range's pixels into a new 24-bit bitmap.
TBitmap CopyOfRange(TKromaF& f) {
  TRect area = RequireRangeArea(f.FRangeRect, f.Image());
  TBitmap copy(static_cast<int>(area.Width()), static_cast<int>(area.Height()));
  copy.Canvas().CopyRect(copy.BoundsRect(), f.Image(), area);
  return copy;
}

void ShowFloating(TKromaF& f, TBitmap picture, TPoint pos) {
  f.FloatImage1.Picture = std::move(picture);
  f.FloatImage1.Pos = pos;
  f.FloatImage1.Visible = true;
}

// The picture of the image gadget the popup menu came from (the floating
// range when shown) in 24 bit, or nullptr when there is none.
const TBitmap* FloatingPicture(TKromaF& f, TBitmap& scratch) {
  const TImageGadgetRef ref = PopupImageGadget(f);
  const TBitmap& g = *ref.Picture;
  // Null when there is neither a popup gadget nor a shown floating range, or when the picture is
  // empty.
  if ((!ref.Gadget && !f.FloatImage1.Visible) || g.Empty()) return nullptr;
  if (g.PixelFormat() == pf24bit) return &g;
  // Other formats are converted in the caller's scratch, so the returned pointer is valid only
  // while scratch lives.
  scratch = g;
  scratch.SetPixelFormat(pf24bit);
  return &scratch;
}

// Widens [lo, hi) to `size` around its middle when it is narrower, then
// moves it inside [0, limit) where it fits.
void WidenTo(int& lo, int& hi, int size, int limit) {
  const int w = hi - lo;
  if (w < size) {
    // Example with limit 100: [2, 6) widened to 24 gives pad 10, so [-8, 16), and the shift below
    // makes it [0, 24). A limit under size clips to [0, limit).
    const int pad = (size - w) / 2;
    lo = hi + pad - size;
    hi = hi + pad;
  }
  if (lo < 0) {
    hi = std::min(limit, hi - lo);
    lo = 0;
  } else if (hi > limit) {
    lo = std::max(0, lo - (hi - limit));
    hi = limit;
  }
}

}  // namespace

void TightenRange(TKromaF& f) {
  TRect area = RequireRangeArea(f.FRangeRect, f.Image());
  f.FClipCopyMode = cmSrcCopy;
  f.setclip(clWhite);
  f.copyclip();
  const TBitmap& clip = f.clip;
  const int w = clip.Width();
  const int h = clip.Height();
  // The clip's top-left pixel is the background; every pixel is compared with its three bytes.
  const std::uint8_t* ref = clip.ScanLine(0);
  int minX = w, minY = h, maxX = -1, maxY = -1;
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* row = clip.ScanLine(y);
    for (int x = 0; x < w; ++x) {
      if (std::memcmp(row + 3 * x, ref, 3) == 0) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      // Rows run top-down, so the last row holding a differing pixel is the bottom.
      maxY = y;
    }
  }
  if (maxX < 0) throw Error("The range is all one colour: there is nothing to float tightly.");
  // Right and Bottom are exclusive: differing pixels in columns 3..5 give Left = area.Left + 3 and
  // Right = area.Left + 6.
  f.FRangeRect = {area.Left + minX, area.Top + minY, area.Left + maxX + 1, area.Top + maxY + 1};
}

void FloatRange(TKromaF& f) {
  TRect area = RequireRangeArea(f.FRangeRect, f.Image());
  ShowFloating(f, CopyOfRange(f), {area.Left, area.Top});
}

void FloatTight24(TKromaF& f) {
  TightenRange(f);
  TRect& r = f.FRangeRect;
  WidenTo(r.Left, r.Right, 24, f.Image().Width());
  WidenTo(r.Top, r.Bottom, 24, f.Image().Height());
  FloatRange(f);
  // Each side is at least 24 pixels unless the image is smaller, and the floating picture is then
  // 4-bit.
  f.FloatImage1.Picture.SetPixelFormat(pf4bit);
}

void CopyRangeToClipboard(TKromaF& f) { f.Desktop.SetClipboardImage(CopyOfRange(f)); }

void PasteFloatingRange(TKromaF& f) {
  TBitmap picture;
  // Without a non-empty clipboard image nothing changes; a pasted one floats at (5, 5).
  if (!f.Desktop.GetClipboardImage(picture) || picture.Empty()) return;
  picture.SetPixelFormat(pf24bit);
  ShowFloating(f, std::move(picture), {5, 5});
}

void CropToRange(TKromaF& f) {
  f.FClipCopyMode = cmSrcCopy;
  f.setclip(clWhite);
  f.copyclip();
  f.Canvas().Brush.SetColor(clWhite);
  f.gamma.SetSecondColor(clWhite);
  // The image becomes the clip, and the range and the frame then cover all of it.
  f.Image().Assign(f.clip);
  f.FRangeRect = f.Image().BoundsRect();
  f.selector.Bounds = f.FRangeRect;  // the frame stays around the cropped picture
  f.ResizeUndoSlots(f.Image().Width(), f.Image().Height());
  f.ImageReplaced();
}

void MaskClip(TKromaF& f) {
  TRect area = RequireRangeArea(f.FRangeRect, f.Image());
  TBitmap mask = CopyOfRange(f);
  const TColor key = ColorToRGB(f.gamma.SecondColor());
  const std::uint8_t kb = GetBValue(key), kg = GetGValue(key), kr = GetRValue(key);
  for (int y = 0; y < mask.Height(); ++y) {
    std::uint8_t* p = mask.ScanLine(y);
    for (int x = 0; x < mask.Width(); ++x, p += 3) {
      // Pixels of the second colour become white, all others black.
      const std::uint8_t v = (p[0] == kb && p[1] == kg && p[2] == kr) ? 255 : 0;
      p[0] = p[1] = p[2] = v;
    }
  }
  f.Canvas().Draw(area.Left, area.Top, mask);
}

void GlueFloatRight(TKromaF& f) {
  TBitmap scratch;
  const TBitmap* g = FloatingPicture(f, scratch);
  TBitmap& image = f.Image();
  // Only a picture as high as the image is glued, each of its rows appended after the old row
  // bytes.
  if (!g || g->Height() != image.Height()) return;
  const int old = image.Width();
  image.SetWidth(old + g->Width());
  for (int y = 0; y < image.Height(); ++y)
    std::memcpy(image.ScanLine(y) + 3 * static_cast<std::size_t>(old), g->ScanLine(y),
                3 * static_cast<std::size_t>(g->Width()));
  f.ResizeUndoSlots(image.Width(), image.Height());
  f.ImageReplaced();
}

void GlueFloatBottom(TKromaF& f) {
  TBitmap scratch;
  const TBitmap* g = FloatingPicture(f, scratch);
  TBitmap& image = f.Image();
  // Only a picture as wide as the image is glued; its rows become the new bottom rows.
  if (!g || g->Width() != image.Width()) return;
  const int old = image.Height();
  image.SetHeight(old + g->Height());
  for (int y = 0; y < g->Height(); ++y)
    std::memcpy(image.ScanLine(old + y), g->ScanLine(y), 3 * static_cast<std::size_t>(g->Width()));
  f.ResizeUndoSlots(image.Width(), image.Height());
  f.ImageReplaced();
}

std::uint8_t CombineBytes(TCombineOp op, std::uint8_t a, std::uint8_t b) {
  switch (op) {
    case TCombineOp::Average: return static_cast<std::uint8_t>((a + b) >> 1);
    // Equal bytes give 255, others their average rounded down: 10 and 13 give 11.
    case TCombineOp::Exclude: return a == b ? 255 : static_cast<std::uint8_t>((a + b) >> 1);
    case TCombineOp::Intersect: return a != b ? 255 : a;
    // Add and Sub wrap modulo 256: 200 + 100 gives 44, 10 - 20 gives 246.
    case TCombineOp::Add: return static_cast<std::uint8_t>(a + b);
    case TCombineOp::Sub: return static_cast<std::uint8_t>(a - b);
    case TCombineOp::And: return a & b;
    case TCombineOp::Or: return a | b;
    case TCombineOp::Xor: return a ^ b;
    // Bits that agree become 1, so equal bytes give 255.
    case TCombineOp::NotXor: return static_cast<std::uint8_t>(a ^ ~b);
  }
  return a;
}

void CombineFloat(TKromaF& f, TCombineOp op) {
  TBitmap scratch;
  const TBitmap* g = FloatingPicture(f, scratch);
  TBitmap& image = f.Image();
  // Both must be the same size; each byte of the 24-bit image is combined with the matching byte
  // of the picture.
  if (!g || g->Width() != image.Width() || g->Height() != image.Height()) return;
  image.SetPixelFormat(pf24bit);
  const std::size_t bytes = 3 * static_cast<std::size_t>(image.Width());
  for (int y = 0; y < image.Height(); ++y) {
    std::uint8_t* a = image.ScanLine(y);
    const std::uint8_t* b = g->ScanLine(y);
    for (std::size_t i = 0; i < bytes; ++i) a[i] = CombineBytes(op, a[i], b[i]);
  }
  f.ImageChanged(image.BoundsRect());
}

}  // namespace kroma
