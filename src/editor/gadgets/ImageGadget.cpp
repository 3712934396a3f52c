/*
 * Implements image gadgets, sized by their picture, and the lookup that lets imgpop menu commands
 * edit either an image gadget or the floating range. A command takes a TImageGadgetRef from
 * PopupImageGadget, changes the picture through its pointers, then calls ImageGadgetChanged; for a
 * gadget that bumps version_, so LookKey changes and Notify has the view redraw it.
 */
#include "editor/gadgets/ImageGadget.h"

#include "core/Canvas.h"
#include "core/Error.h"
#include "editor/KromaF.h"
#include "editor/gadgets/GadgetArgs.h"

namespace kroma {

TImageGadget::TImageGadget(std::string name, int left, int top) : TGadget(std::move(name), "@imgpop") {
  Left = left;
  Top = top;
}

std::vector<std::string> TImageGadget::Properties() const {
  std::vector<std::string> names = TGadget::Properties();
  names.insert(names.end(), {"Transparent", "Picture"});
  return names;
}

Variant TImageGadget::Get(std::string_view property) const {
  // Picture reads as its size, e.g. "64 x 32".
  if (property == "Transparent") return Variant(Picture.Transparent);
  if (property == "Picture") return Variant(std::to_string(Picture.Width()) + " x " + std::to_string(Picture.Height()));
  return TGadget::Get(property);
}

void TImageGadget::Set(std::string_view property, const Variant& value) {
  if (property == "Transparent") {
    Picture.Transparent = value.ToBool();
    // Going through PictureChanged changes LookKey, which carries the transparency letter and the
    // version.
    PictureChanged();
    return;
  }
  if (property == "Width" || property == "Height" || property == "Picture")
    throw Error(Name() + ": its size is its picture's");
  TGadget::Set(property, value);
}

void TImageGadget::Mouse(TMousePhase phase, int x, int y, TMouseButton button, TShiftState shift) {
  // Any button's press is recorded here; the base only grabs on a left press.
  if (phase == TMousePhase::Down) Press = {x, y};
  TGadget::Mouse(phase, x, y, button, shift);
}

bool TImageGadget::PaintLook(TCanvas& canvas, bool screen) const {
  if (!Picture.Empty()) {
    canvas.Draw(0, 0, Picture);
  } else if (screen) {
    // An empty gadget shows where it is.
    canvas.Brush.SetStyle(bsClear);
    canvas.Pen.Color = clGray;
    canvas.Pen.Style = psDot;
    // The dotted outline is drawn only on screen, so an empty gadget painted into the image leaves
    // the pixels below unchanged.
    canvas.Rectangle(0, 0, Width(), Height());
  }
  // Returning true keeps ComposeGadgets from drawing it as a label.
  return true;
}

std::string TImageGadget::LookKey() const {
  // Version 3, transparent, empty picture gives "3t105x105".
  return std::to_string(version_) + (Picture.Transparent ? "t" : "o") + std::to_string(Width()) + "x" +
         std::to_string(Height());
}

void TImageGadget::PictureChanged() {
  ++version_;
  Notify();
}

TImageGadgetRef PopupImageGadget(TKromaF& f) {
  // Falls back to the floating range when the menu's component is no image gadget or no gadget at
  // all, leaving Gadget null.
  if (auto* gadget = dynamic_cast<TImageGadget*>(f.Gadgets().Find(f.FPopupComponent)))
    return {.Picture = &gadget->Picture, .Press = &gadget->Press, .Pos = {gadget->Left, gadget->Top}, .Gadget = gadget};
  return {.Picture = &f.FloatImage1.Picture, .Press = &f.FloatImage1.Press, .Pos = f.FloatImage1.Pos};
}

void ImageGadgetChanged(TKromaF& f, const TImageGadgetRef& g) {
  // The floating range has no version, so it only gets FlushChanges.
  if (g.Gadget) g.Gadget->PictureChanged();
  f.FlushChanges();
}

}  // namespace kroma
