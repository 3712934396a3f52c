#pragma once
// The image gadgets GadImage1 .. GadImage3: pictures over the image that
// size themselves to their picture, moved with the mouse and edited and
// painted through the imgpop menu, which also serves the floating range
// FloatImage1.
#include <string>

#include "core/Bitmap.h"
#include "editor/gadgets/Gadget.h"

namespace kroma {

class TKromaF;

class TImageGadget : public TGadget {
 public:
  TImageGadget(std::string name, int left, int top);

  // Its Transparent flag is the gadget's.
  TBitmap Picture;
  // The last press of any button, in the gadget's pixels.
  TPoint Press{};

  // An empty picture keeps the gadget 105 x 105.
  int Width() const override { return Picture.Empty() ? 105 : Picture.Width(); }
  int Height() const override { return Picture.Empty() ? 105 : Picture.Height(); }
  // Transparent besides the common ones; Picture ("W x H") to read.
  std::vector<std::string> Properties() const override;
  Variant Get(std::string_view property) const override;
  void Set(std::string_view property, const Variant& value) override;
  void Mouse(TMousePhase phase, int x, int y, TMouseButton button, TShiftState shift) override;
  void PopupOpening(int x, int y) override { Press = {x, y}; }
  bool PaintLook(TCanvas& canvas, bool screen) const override;
  std::string LookKey() const override;
  // The picture changed: the view draws it again.
  void PictureChanged();

 private:
  unsigned version_ = 0;
};

// The image gadget a popup menu was opened on: an image gadget's picture,
// or the floating range's when the menu came from that (or from no gadget).
struct TImageGadgetRef {
  TBitmap* Picture = nullptr;
  TPoint* Press = nullptr;
  TPoint Pos{};                    // the top-left corner in the image's pixels
  TImageGadget* Gadget = nullptr;  // null for the floating range
};
TImageGadgetRef PopupImageGadget(TKromaF& f);
// Shows the gadget's picture again after a command changed it.
void ImageGadgetChanged(TKromaF& f, const TImageGadgetRef& g);

}  // namespace kroma
