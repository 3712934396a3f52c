/*
 * Renders an area of the image with the gadgets over it into an offscreen bitmap: the image first,
 * then the gadgets in ascending Z, each painting onto a copy of the pixels already beneath it.
 * Passing a gadget as top stops the stack at that gadget and paints it even when hidden, which
 * PaintGadgetCanvas uses to draw the gadget and what it covers into the image.
 */
#include "editor/gadgets/GadgetComposite.h"

#include <algorithm>
#include <vector>

#include "core/Canvas.h"
#include "editor/KromaF.h"
#include "editor/gadgets/Gadget.h"
#include "editor/gadgets/LabelGadget.h"

namespace kroma {
namespace {

// A label draws its lines, one "Xj" line height apart, with no background.
void PaintLabel(TCanvas& c, const TLabelGadget& label) {
  c.Font = label.Font;
  c.Brush.SetStyle(bsClear);
  const int height = c.TextHeight("Xj");
  int y = 0;
  for (const std::string& line : label.Lines()) {
    c.TextOut(0, y, line);
    y += height;
  }
}

}  // namespace

TBitmap ComposeGadgets(TKromaF& f, const TRect& area, const TGadget* top) {
  // An empty area still yields a 1 x 1 bitmap.
  const int w = std::max<int>(1, static_cast<int>(area.Width())), h = std::max<int>(1, static_cast<int>(area.Height()));
  TBitmap out(w, h);
  // Offsetting by the area's corner puts image pixel (area.Left, area.Top) at (0, 0).
  out.Canvas().Draw(-area.Left, -area.Top, f.Image());
  std::vector<const TGadget*> order;
  for (const auto& g : f.Gadgets().All()) order.push_back(g.get());
  // stable_sort keeps registry order among equal Z, so of two gadgets at the same Z the one added
  // first paints below.
  std::stable_sort(order.begin(), order.end(), [](const TGadget* a, const TGadget* b) { return a->Z < b->Z; });
  for (const TGadget* g : order) {
    if (g->Visible || g == top) {
      const TRect b = g->Bounds();
      // Gadgets that only touch the area's edge are skipped.
      if (b.Right > area.Left && b.Left < area.Right && b.Bottom > area.Top && b.Top < area.Bottom) {
        // The gadget paints over what lies below it, in its own pixels.
        const int gw = std::max(1, g->Width()), gh = std::max(1, g->Height());
        TBitmap under(gw, gh);
        const TRect at{b.Left - area.Left, b.Top - area.Top, b.Left - area.Left + gw, b.Top - area.Top + gh};
        under.Canvas().CopyRect(under.BoundsRect(), out, at);
        // When PaintLook returns false only label gadgets are drawn here; any other kind leaves
        // the copied pixels as they were.
        if (!g->PaintLook(under.Canvas(), false))
          if (const auto* label = dynamic_cast<const TLabelGadget*>(g)) PaintLabel(under.Canvas(), *label);
        out.Canvas().CopyRect(at, under, under.BoundsRect());
      }
    }
    // Gadgets above top are never painted.
    if (g == top) return out;
  }
  // The floating range lies above every gadget and shows only in the full composition.
  if (!top && f.FloatImage1.Visible && !f.FloatImage1.Picture.Empty())
    out.Canvas().Draw(f.FloatImage1.Pos.x - area.Left, f.FloatImage1.Pos.y - area.Top, f.FloatImage1.Picture);
  return out;
}

void PaintGadgetCanvas(TKromaF& f, const TGadget& gadget, bool transparent) {
  TBitmap picture = ComposeGadgets(f, gadget.Bounds(), &gadget);
  if (transparent) {
    picture.SetTransparentMode(tmFixed);
    picture.SetTransparentColor(clWhite);
    picture.Transparent = true;
  }
  f.Canvas().Draw(gadget.Left, gadget.Top, picture);
}

}  // namespace kroma
