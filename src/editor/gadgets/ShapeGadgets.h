#pragma once
// The many-shape gadgets GadShape1 .. GadShape3 and the gradient-text
// gadgets GradText1 .. GradText3 over the image: their properties by name,
// their look, and the window's mouse handling (moving, and sizing from the
// bottom-right corner or, for gradient text, the right edge).
#include <string>

#include "editor/gadgets/Gadget.h"
#include "shapes/GradText.h"
#include "shapes/ManyShape.h"

namespace kroma {

class TManyShapeGadget : public TGadget {
 public:
  TManyShapeGadget(std::string name, int left, int top);
  TManyShape Shape;
  int Width() const override { return Shape.Width; }
  int Height() const override { return Shape.Height; }
  std::vector<std::string> Properties() const override;
  Variant Get(std::string_view property) const override;
  void Set(std::string_view property, const Variant& value) override;
  void Mouse(TMousePhase phase, int x, int y, TMouseButton button, TShiftState shift) override;
  bool PaintLook(TCanvas& canvas, bool screen) const override;
  std::string LookKey() const override;
};

class TGradTextGadget : public TGadget {
 public:
  TGradTextGadget(std::string name, int left, int top);
  TGradText Text;
  int Width() const override { return Text.Width; }
  int Height() const override { return Text.Height; }
  // The text of Lines joined by line breaks; a new text lays the gadget out.
  void SetCaptionText(const std::string& text);
  std::vector<std::string> Properties() const override;
  Variant Get(std::string_view property) const override;
  void Set(std::string_view property, const Variant& value) override;
  void Mouse(TMousePhase phase, int x, int y, TMouseButton button, TShiftState shift) override;
  bool PaintLook(TCanvas& canvas, bool screen) const override;
  std::string LookKey() const override;
};

}  // namespace kroma
