/*
 * A button gadget: a caption on a raised rectangle that the mouse moves or resizes, and whose
 * Caption, Font, Width and Height are read and set by name. Mouse keeps the drag's state in
 * DragMode from the press, through the moves, to the release. Each resize or move step in Mouse,
 * and each property that Set handles itself, ends in Notify. PaintLook draws the look from the
 * caption, font and size, and LookKey joins those same values into one string.
 */
#include "editor/gadgets/ButtonGadget.h"

#include <algorithm>

#include "core/Error.h"
#include "editor/gadgets/GadgetArgs.h"

namespace kroma {

TButtonGadget::TButtonGadget(std::string name, std::string caption, int left, int top)
    : TGadget(std::move(name), "@butpop"), Caption(std::move(caption)) {
  Left = left;
  Top = top;
  Font.Name = "Arial";
}

void TButtonGadget::SetSize(int width, int height) {
  width_ = ClampSide(width);
  height_ = ClampSide(height);
}

std::vector<std::string> TButtonGadget::Properties() const {
  std::vector<std::string> names = TGadget::Properties();
  names.insert(names.end(), {"Caption", "Font"});
  return names;
}

Variant TButtonGadget::Get(std::string_view property) const {
  if (property == "Caption") return Variant(Caption);
  if (property == "Font") return Variant(FontText(Font));
  return TGadget::Get(property);
}

void TButtonGadget::Set(std::string_view property, const Variant& value) {
  if (property == "Caption") {
    Caption = value.ToString();
  } else if (property == "Font") {
    SetFontText(Name(), value.ToString(), Font);
  } else if (property == "Width") {
    SetSize(GadgetIntArg(Name(), value, 1, kMaxGadgetSide, "Width"), height_);
  } else if (property == "Height") {
    SetSize(width_, GadgetIntArg(Name(), value, 1, kMaxGadgetSide, "Height"));
  } else {
    TGadget::Set(property, value);
    return;
  }
  Notify();
}

void TButtonGadget::Mouse(TMousePhase phase, int x, int y, TMouseButton button, TShiftState) {
  switch (phase) {
    case TMousePhase::Down:
      if (button != mbLeft) return;  // the right button opens the menu
      Tag = 1;
      // Resizing starts only from the 10 x 10 corner at the bottom right: on a 60 x 20 button, a
      // press at (55, 15) resizes and one at (30, 15) moves.
      DragMode = (x < width_ - 10 || y < height_ - 10) ? 2 : 1;
      press_ = {x, y};
      distance_ = {width_ - x, height_ - y};
      return;
    case TMousePhase::Move:
      if (DragMode == 1) {
        if (x < 2 || y < 2) {
          DragMode = 3;  // until the next press
          return;
        }
        // The edge keeps its distance from the pointer. Pressed at (55, 15) on 60 x 20, a move to
        // (80, 25) gives 85 x 30; a move to (65, 25) keeps the width, as 65 is under 70.
        SetSize(x >= 70 ? x + distance_.x : width_, y >= 20 ? y + distance_.y : height_);
        Notify();
        return;
      }
      // A press alone never moves the button: mode 2 becomes moving only at the first move.
      if (DragMode == 2) DragMode = 0;
      if (DragMode == 0) {
        // The place shifts by the pointer's offset from the press, so the pressed point stays
        // under the pointer.
        Top = ClampPlace(std::int64_t{y} + Top - press_.y);
        Left = ClampPlace(std::int64_t{x} + Left - press_.x);
        Notify();
      }
      return;
    case TMousePhase::Up:
      Tag = 0;
      DragMode = 3;
      return;
  }
}

// A raised button in the window's face colour with its caption centred.
bool TButtonGadget::PaintLook(TCanvas& canvas, bool) const {
  const int w = width_, h = height_;
  canvas.Brush.SetColor(clBtnFace);
  canvas.FillRect(TRect{0, 0, w, h});
  canvas.Pen.Width = 1;
  canvas.Pen.Style = psSolid;
  canvas.Pen.Color = clWhite;
  canvas.MoveTo(0, h - 1);
  canvas.LineTo(0, 0);
  canvas.LineTo(w - 1, 0);
  canvas.Pen.Color = clBlack;
  canvas.LineTo(w - 1, h - 1);
  canvas.LineTo(-1, h - 1);
  canvas.Pen.Color = clGray;
  canvas.MoveTo(w - 2, 1);
  canvas.LineTo(w - 2, h - 2);
  canvas.LineTo(0, h - 2);
  canvas.Font = Font;
  canvas.Brush.SetStyle(bsClear);
  canvas.TextOut((w - canvas.TextWidth(Caption)) / 2, (h - canvas.TextHeight(Caption)) / 2, Caption);
  return true;
}

std::string TButtonGadget::LookKey() const {
  return Caption + "|" + FontText(Font) + "|" + std::to_string(Font.Style) + "|" + std::to_string(Font.Color) + "|" +
         std::to_string(width_) + "x" + std::to_string(height_);
}

}  // namespace kroma
