#pragma once
// The button gadgets GadBut1 .. GadBut8: captioned buttons over the image,
// moved and sized with the mouse (from within 10 pixels of the bottom-right
// corner; the width follows only from 70 pixels, the height from 20),
// edited through the butpop menu and painted into the image as a bevelled
// rectangle, a rounded button or an oval.
#include <string>

#include "core/Canvas.h"
#include "editor/gadgets/Gadget.h"

namespace kroma {

class TKromaF;

class TButtonGadget : public TGadget {
 public:
  TButtonGadget(std::string name, std::string caption, int left, int top);

  std::string Caption;
  TFont Font;  // "Arial"
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  // Within 1 .. the largest gadget side.
  void SetSize(int width, int height);

  // The drag: 0 moving, 1 resizing, 2 about to move, 3 idle.
  int DragMode = 3;

  // Caption and Font ("Name,Size") besides the common ones, which here
  // include settable Width and Height.
  std::vector<std::string> Properties() const override;
  Variant Get(std::string_view property) const override;
  void Set(std::string_view property, const Variant& value) override;
  void Mouse(TMousePhase phase, int x, int y, TMouseButton button, TShiftState shift) override;
  bool PaintLook(TCanvas& canvas, bool screen) const override;
  std::string LookKey() const override;

 private:
  int width_ = 60, height_ = 20;
  TPoint press_{};
  TPoint distance_{};  // from the press to the right and bottom edges
};

}  // namespace kroma
