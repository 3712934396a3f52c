// The image gadgets and the imgpop menu: loading a picture into the gadget
// the menu was opened on (a file, the range, the drawing, the button
// maker's button, blocks, a smart shape), exchanging it with the drawing,
// drawing and painting it into the image plainly, stippled or with a raster
// operation, inverting it and its transparency.
#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "core/Bitmap.h"
#include "core/Canvas.h"
#include "editor/Commands.h"
#include "editor/KromaF.h"
#include "editor/Modules.h"
#include "editor/Prompts.h"
#include "editor/gadgets/GadgetMenu.h"
#include "editor/gadgets/ImageGadget.h"
#include "editor/gadgets/SmartShapeGadget.h"
#include "editor/ranges/RangeArea.h"
#include "editor/ranges/RangeState.h"
#include "editor/windows/ButtonMaker.h"
#include "editor/windows/ToolWindows.h"
#include "files/CodecSupport.h"
#include "files/ImageFiles.h"

namespace kroma {
namespace {

// Moves the new bitmap into the gadget's picture and then calls ImageGadgetChanged; each Load
// command below that gets as far as a picture ends here.
void SetPicture(TKromaF& f, const TImageGadgetRef& g, TBitmap picture) {
  *g.Picture = std::move(picture);
  ImageGadgetChanged(f, g);
}

// Load > Load Image...: GIF, JPEG and BMP files; other names load nothing.
void LoadImage2Click(TKromaF& f) {
  // The popup's gadget is fetched before the dialog runs, so the picture goes to the gadget the
  // menu was opened on.
  const TImageGadgetRef g = PopupImageGadget(f);
  TFileChoice choice;
  choice.Title = "Load Image";
  choice.Filters = {{"Images", "*.bmp;*.gif;*.jpg;*.jpeg"}};
  std::string path;
  if (!f.Prompts.ChooseOpenFile(choice, path)) return;
  // The extension is compared in upper case, so "photo.Jpg" passes as ".JPG"; a name such as
  // "a.png" ends the command with the gadget untouched.
  const std::string ext = UpperExtension(path);
  if (ext != ".GIF" && ext != ".JPG" && ext != ".JPEG" && ext != ".BMP") return;
  TBitmap picture;
  LoadImageFile(path, picture);
  SetPicture(f, g, std::move(picture));
}

// Load > Load Range: the range's pixels; an empty range is refused.
void LoadRange1Click(TKromaF& f) {
  const TImageGadgetRef g = PopupImageGadget(f);
  // The picture is sized to the range's rectangle and CopyRect copies that area 1:1; for example,
  // a 40 x 30 range gives a 40 x 30 picture.
  const TRect area = RequireRangeArea(f.FRangeRect, f.Image());
  TBitmap picture(static_cast<int>(area.Width()), static_cast<int>(area.Height()));
  picture.Canvas().CopyRect(picture.BoundsRect(), f.Image(), area);
  SetPicture(f, g, std::move(picture));
}

void LoadDrawing1Click(TKromaF& f) {
  const TImageGadgetRef g = PopupImageGadget(f);
  // A full-size copy drawn at 0,0 leaves the picture exactly the drawing's size, which is the size
  // Exchange Drawing requires.
  TBitmap picture(f.Image().Width(), f.Image().Height());
  picture.Canvas().Draw(0, 0, f.Image());
  SetPicture(f, g, std::move(picture));
}

void LoadQuickButton1Click(TKromaF& f) {
  const TImageGadgetRef g = PopupImageGadget(f);
  // The window is looked up by the name "TButtonF" and cast with static_cast, so that window has
  // to be a TButtonMaker; its ButtonPicture becomes the gadget's picture.
  SetPicture(f, g, static_cast<TButtonMaker&>(f.Windows().Get("TButtonF")).ButtonPicture());
}

// Load > Load Blocks: the image shrunk to FBlockCount x FBlockCount in 16 colours.
void LoadBlocks1Click(TKromaF& f) {
  const TImageGadgetRef g = PopupImageGadget(f);
  // StretchDraw scales the whole image into the FBlockCount-square bitmap before it drops to 4
  // bits per pixel; for example, with FBlockCount 8 a 640 x 480 image ends up 8 x 8.
  TBitmap picture(f.FBlockCount, f.FBlockCount);
  picture.Canvas().StretchDraw(picture.BoundsRect(), f.Image());
  picture.SetPixelFormat(pf4bit);
  SetPicture(f, g, std::move(picture));
}

void LoadSmartShape(TKromaF& f, const char* shapeName) {
  const TImageGadgetRef g = PopupImageGadget(f);
  // A dynamic_cast on a reference throws std::bad_cast when the named gadget is not a
  // TSmartShapeGadget.
  const auto& shape = dynamic_cast<const TSmartShapeGadget&>(f.Gadgets().Get(shapeName));
  TBitmap picture(shape.Width(), shape.Height());
  shape.PaintTo(picture.Canvas(), 0, 0, 1, 1);
  SetPicture(f, g, std::move(picture));
}

// Only a picture of the drawing's size trades places with it.
void ExchangeDrawing1Click(TKromaF& f) {
  const TImageGadgetRef g = PopupImageGadget(f);
  TBitmap& image = f.Image();
  // On a size mismatch neither bitmap is touched and nothing is notified.
  if (g.Picture->Width() != image.Width() || g.Picture->Height() != image.Height()) return;
  // The image is saved into kept first, because drawing the picture over the image would otherwise
  // lose its pixels before they reach the picture: image to kept, picture to image, then kept to
  // picture.
  TBitmap kept(image.Width(), image.Height());
  kept.Canvas().Draw(0, 0, image);
  image.Canvas().Draw(0, 0, *g.Picture);
  g.Picture->Canvas().Draw(0, 0, kept);
  // Both sides changed, so the whole image rectangle is reported and then the gadget.
  f.ImageChanged(image.BoundsRect());
  ImageGadgetChanged(f, g);
}

// Draw at the image's top-left, Paint where the gadget lies; both through
// the picture's transparency.
void DrawAt(TKromaF& f, bool atGadget) {
  const TImageGadgetRef g = PopupImageGadget(f);
  // An empty picture draws nothing, and the gadget is not notified.
  if (g.Picture->Empty()) return;
  // Transparent stays set after the draw, so the TransParent item shows as checked afterwards.
  g.Picture->Transparent = true;
  const TPoint at = atGadget ? g.Pos : TPoint{0, 0};
  f.Canvas().Draw(at.x, at.y, *g.Picture);
  ImageGadgetChanged(f, g);
}

void Invert3Click(TKromaF& f) {
  const TImageGadgetRef g = PopupImageGadget(f);
  TCanvas& c = g.Picture->Canvas();
  // The canvas copy mode is saved and restored around the copy. With cmDstInvert the source is
  // ignored and each destination pixel is inverted, so copying the picture's bounds onto itself
  // inverts it in place.
  const TCopyMode kept = c.CopyMode;
  c.CopyMode = cmDstInvert;
  c.CopyRect(g.Picture->BoundsRect(), *g.Picture, g.Picture->BoundsRect());
  c.CopyMode = kept;
  ImageGadgetChanged(f, g);
}

void TransParent1Click(TKromaF& f) {
  const TImageGadgetRef g = PopupImageGadget(f);
  // Turning transparency off also converts a non-empty picture that is not 24-bit to 24 bits;
  // turning it on leaves the format as it is.
  g.Picture->Transparent = !g.Picture->Transparent;
  if (!g.Picture->Transparent && g.Picture->PixelFormat() != pf24bit && !g.Picture->Empty())
    g.Picture->SetPixelFormat(pf24bit);  // drops the palette
  ImageGadgetChanged(f, g);
}

// The colour under the right click that opened the menu becomes the
// transparent one; a press outside the picture changes nothing.
void CaptureTransparentColor1Click(TKromaF& f) {
  const TImageGadgetRef g = PopupImageGadget(f);
  TBitmap& p = *g.Picture;
  // Press is tested against the picture's size, so for a picture 100 wide only x from 0 to 99 is
  // accepted.
  const TPoint at = *g.Press;
  if (at.x < 0 || at.y < 0 || at.x >= p.Width() || at.y >= p.Height()) return;
  // The picture takes the image's pixel format before the pixel is read, so the colour is sampled
  // in that format.
  if (f.Image().PixelFormat() != p.PixelFormat()) p.SetPixelFormat(f.Image().PixelFormat());
  p.Transparent = true;
  p.SetTransparentColor(p.GetPixel(at.x, at.y));
  ImageGadgetChanged(f, g);
}

// Half (x + y even kept) or a quarter (even rows, odd columns kept) of the
// picture stays; the rest turns white, the transparent colour.
void Stipple(TKromaF& f, bool half) {
  const TImageGadgetRef g = PopupImageGadget(f);
  TBitmap& p = *g.Picture;
  // Transparency goes off and the format is forced to 24 bits, so each ScanLine row holds 3 bytes
  // per pixel, which the 3 * x offset below relies on.
  p.Transparent = false;
  p.SetPixelFormat(pf24bit);
  for (int y = 0; y < p.Height(); ++y) {
    std::uint8_t* row = p.ScanLine(y);
    for (int x = 0; x < p.Width(); ++x) {
      // With half, (1,0) has an odd x + y and stays, while (0,0) turns white. Otherwise only even
      // rows at odd columns stay: (1,0) and (3,2) stay, (0,0) and (1,1) turn white, leaving one
      // pixel in four.
      const bool white = half ? (x + y) % 2 == 0 : !(y % 2 == 0 && x % 2 == 1);
      // All three bytes set to 255 make the pixel white whatever the channel order.
      if (white) std::fill_n(row + 3 * static_cast<std::size_t>(x), 3, std::uint8_t{255});
    }
  }
  // White becomes the fixed transparent colour, so the whitened pixels, and any pixels that were
  // already pure white, are left out when the picture is drawn with transparency.
  p.SetTransparentMode(tmFixed);
  p.SetTransparentColor(clWhite);
  p.Transparent = true;
  ImageGadgetChanged(f, g);
}

// Copies the whole picture 1:1 onto f's canvas at the gadget's position in the given raster mode
// and restores the canvas mode afterwards. Unlike DrawAt, it neither checks for an empty picture
// nor calls ImageGadgetChanged.
void PaintSpecial(TKromaF& f, TCopyMode mode) {
  const TImageGadgetRef g = PopupImageGadget(f);
  const TBitmap& p = *g.Picture;
  TCanvas& c = f.Canvas();
  const TCopyMode kept = c.CopyMode;
  c.CopyMode = mode;
  // For example, a 50 x 20 picture at Pos (10,5) covers the rectangle (10,5)-(60,25).
  c.CopyRect(TRect{g.Pos.x, g.Pos.y, g.Pos.x + p.Width(), g.Pos.y + p.Height()}, p, p.BoundsRect());
  c.CopyMode = kept;
}

}  // namespace

void RegisterImageGadgetCommands(TCommandTable& t) {
  // Registers the toggles GadImg1Click to GadImg3Click for the gadgets GadImage1 to GadImage3, the
  // same names MakeImageGadgets creates.
  for (int i = 1; i <= 3; ++i) {
    const std::string n = std::to_string(i);
    t.Add(GadgetToggle("GadImg" + n + "Click", "GadImage" + n, "Image"));
  }
  t.Add({.Id = "LoadImage2Click", .Path = "@imgpop/&Load/Load &Image...", .Run = LoadImage2Click});
  t.Add({.Id = "LoadRange1Click", .Path = "@imgpop/&Load/Load &Range", .Run = LoadRange1Click});
  t.Add({.Id = "LoadDrawing1Click", .Path = "@imgpop/&Load/Load &Drawing", .Run = LoadDrawing1Click});
  t.Add({.Id = "LoadQuickButton1Click", .Path = "@imgpop/&Load/Load &Quick Button", .Run = LoadQuickButton1Click});
  t.Add({.Id = "LoadBlocks1Click", .Path = "@imgpop/&Load/Load B&locks", .Run = LoadBlocks1Click});
  // Each lambda passes a fixed gadget name to LoadSmartShape.
  t.Add({.Id = "LoadGadSmart11Click", .Path = "@imgpop/&Load/Load GadSmart1",
         .Run = [](TKromaF& f) { LoadSmartShape(f, "GadSmart1"); }});
  t.Add({.Id = "LoadGadsmart21Click", .Path = "@imgpop/&Load/Load Gadsmart2",
         .Run = [](TKromaF& f) { LoadSmartShape(f, "GadSmart2"); }});
  t.Add({.Id = "ExchangeDrawing1Click", .Path = "@imgpop/E&xchange Drawing", .Run = ExchangeDrawing1Click});
  t.Add({.Id = "Draw1Click", .Path = "@imgpop/&Draw", .Run = [](TKromaF& f) { DrawAt(f, false); }});
  // Bringing to front acts only when the popup reference holds a gadget; a null Gadget does
  // nothing.
  t.Add({.Id = "BringToFront2Click", .Path = "@imgpop/BringToFront", .Run = [](TKromaF& f) {
           if (TImageGadget* g = PopupImageGadget(f).Gadget) f.Gadgets().BringToFront(*g);
         }});
  t.Add({.Id = "Invert3Click", .Path = "@imgpop/&Invert", .Run = Invert3Click});
  t.Add({.Id = "Paint6Click", .Path = "@imgpop/&Paint", .Run = [](TKromaF& f) { DrawAt(f, true); }});
  t.Add({.Id = "TransParent1Click", .Path = "@imgpop/&TransParent", .Run = TransParent1Click,
         .Checked = [](const TKromaF& f) {
           const auto* g = dynamic_cast<const TImageGadget*>(f.Gadgets().Find(f.FPopupComponent));
           return (g ? g->Picture : f.FloatImage1.Picture).Transparent;
         }});
  t.Add({.Id = "CaptureTransparentColor1Click", .Path = "@imgpop/&Capture Transparent Color",
         .Run = CaptureTransparentColor1Click});
  t.Add({.Id = "N25Opaque1Click", .Path = "@imgpop/25% Opaque", .Run = [](TKromaF& f) { Stipple(f, false); }});
  t.Add({.Id = "N50Opaque1Click", .Path = "@imgpop/50% Opaque", .Run = [](TKromaF& f) { Stipple(f, true); }});
  struct Special {
    const char* id;
    const char* item;
    TCopyMode mode;
  };
  // Each item's lambda captures its copy mode by value, so it does not depend on the temporary
  // Special list after registration.
  for (const Special& s : {Special{"MergeCopy1Click", "MergeCopy", cmMergeCopy},
                           Special{"MergePaint1Click", "MergePaint", cmMergePaint},
                           Special{"NotSrcCopy1Click", "NotSrcCopy", cmNotSrcCopy},
                           Special{"NotSrcErase1Click", "NotSrcErase", cmNotSrcErase},
                           Special{"SrcAnd1Click", "SrcAnd", cmSrcAnd}, Special{"SrcErase1Click", "SrcErase", cmSrcErase},
                           Special{"SrcInvert1Click", "SrcInvert", cmSrcInvert},
                           Special{"SrcPaint1Click", "SrcPaint", cmSrcPaint}})
    t.Add({.Id = s.id, .Path = std::string("@imgpop/Paint &Special/") + s.item,
           .Run = [mode = s.mode](TKromaF& f) { PaintSpecial(f, mode); }});
}

void MakeImageGadgets(TGadgets& gadgets) {
  // The three gadgets sit at y 16 and x 16, 136 and 256, 120 pixels apart.
  for (int i = 0; i < 3; ++i)
    gadgets.Add(std::make_unique<TImageGadget>("GadImage" + std::to_string(i + 1), 16 + 120 * i, 16));
}

}  // namespace kroma
