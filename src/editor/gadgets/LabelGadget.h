#pragma once
// The label gadgets GadLabel1 .. GadLabel3: transparent text over the image
// that sizes itself to its lines, painted into the image by the Labelpop
// menu's commands.
#include <string>
#include <vector>

#include "core/Canvas.h"
#include "editor/gadgets/Gadget.h"

namespace kroma {

class TLabelGadget : public TGadget {
 public:
  TLabelGadget(std::string name, std::string caption, int left, int top);

  // Lines separated by "\n".
  std::string Caption;
  // "Times New Roman" 19 pixels high, black, at start.
  TFont Font;
  std::vector<std::string> Lines() const;

  // The widest line's advance and the lines' cells.
  int Width() const override;
  int Height() const override;

  // Caption, Font ("Name,Size": the face and its points) and FontColor
  // ("#RRGGBB") besides the common ones.
  std::vector<std::string> Properties() const override;
  Variant Get(std::string_view property) const override;
  void Set(std::string_view property, const Variant& value) override;
  // A double click paints the label into the image.
  std::string DoubleClickCommand() const override { return "PaintLines1Click"; }
};

}  // namespace kroma
