#pragma once
// The image with its gadgets as they lie over it, drawn offscreen by our
// canvas: what a gadget's paint copies, so a gadget scrolled out of view or
// covered by another paints the same as one in plain sight.
#include "core/Bitmap.h"

namespace kroma {

class TKromaF;
class TGadget;

// The 24-bit picture of `area` (image pixels; white beyond the image): the
// image, then the visible gadgets from the lowest up to and including
// `top` (all of them, and the floating range, when `top` is null).
TBitmap ComposeGadgets(TKromaF& f, const TRect& area, const TGadget* top = nullptr);

// Draws the gadget's composed area onto the image at its place, white
// taken as transparent when asked.
void PaintGadgetCanvas(TKromaF& f, const TGadget& gadget, bool transparent);

}  // namespace kroma
