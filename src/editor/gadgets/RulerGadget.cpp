/*
 * Implements the fixed-size ruler bar Ruler1, placed at 16,250. Mouse input is handled by TGadget,
 * after which a move with Tag 1 reports the position through Moved. Its look is a filled rectangle
 * with a black one-pixel solid border.
 */
#include "editor/gadgets/RulerGadget.h"

#include "core/Canvas.h"

namespace kroma {

TRulerGadget::TRulerGadget() : TGadget("Ruler1", "") {
  Left = 16;
  Top = 250;
}

void TRulerGadget::Mouse(TMousePhase phase, int x, int y, TMouseButton button, TShiftState shift) {
  TGadget::Mouse(phase, x, y, button, shift);
  // Left and Top are read after the base call. Nothing is sent when Tag is not 1 or when no Moved
  // handler is set.
  if (phase == TMousePhase::Move && Tag == 1 && Moved)
    Moved("x=" + std::to_string(Left) + " y=" + std::to_string(Top));
}

bool TRulerGadget::PaintLook(TCanvas& canvas, bool) const {
  canvas.Brush.SetColor(static_cast<TColor>(0xC0DCC0));
  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = 1;
  canvas.Pen.Style = psSolid;
  canvas.Rectangle(0, 0, Width(), Height());
  return true;
}

}  // namespace kroma
