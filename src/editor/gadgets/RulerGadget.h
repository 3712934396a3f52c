#pragma once
// The ruler Ruler1: a plain bar to measure and align positions by; while it
// is dragged the status bar shows its place.
#include <functional>
#include <string>

#include "editor/gadgets/Gadget.h"

namespace kroma {

class TRulerGadget : public TGadget {
 public:
  TRulerGadget();
  int Width() const override { return 208; }
  int Height() const override { return 7; }
  void Mouse(TMousePhase phase, int x, int y, TMouseButton button, TShiftState shift) override;
  bool PaintLook(TCanvas& canvas, bool screen) const override;
  std::string LookKey() const override { return "ruler"; }
  // Told "x=L y=T" after every move.
  std::function<void(const std::string&)> Moved;
};

}  // namespace kroma
