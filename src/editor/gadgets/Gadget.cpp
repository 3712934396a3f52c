/*
 * Implements the base gadget model: properties read and written by name, mouse drags that move a
 * gadget or size it through a subclass's callback, and the registry that owns every gadget under a
 * unique name. Each successful setter, drag step, visibility or stacking change ends in Notify,
 * which calls the Changed callback so the view shows the gadget again. A drag is a left press that
 * sets Tag and Grab, moves that read them, and a release that clears Tag, so the phases must
 * arrive in that order.
 */
#include "editor/gadgets/Gadget.h"

#include <algorithm>
#include <cstdint>

#include "core/Canvas.h"
#include "core/Error.h"
#include "core/IniFile.h"
#include "editor/KromaF.h"
#include "editor/Recorder.h"
#include "editor/gadgets/GadgetArgs.h"

namespace kroma {

TGadget::TGadget(std::string name, std::string popupMenu) : name_(std::move(name)), popupMenu_(std::move(popupMenu)) {}

TGadget::~TGadget() = default;

void TGadget::MoveByGrab(int x, int y) {
  // Left + x is the pointer in scroll-box coordinates, so subtracting Grab keeps the grabbed point
  // under it; e.g. Left 100, grabbed at x 10, pointer at x 25 gives Left 115. The sum is taken in
  // 64 bits so it cannot overflow before ClampPlace.
  Left = ClampPlace(std::int64_t{Left} + x - Grab.x);
  Top = ClampPlace(std::int64_t{Top} + y - Grab.y);
}

bool TGadget::PaintLook(TCanvas&, bool) const { return false; }

bool TGadget::ClickMenuItem(std::string_view, TKromaF&) { return false; }

bool ClickGadgetMenuItem(TKromaF& editor, TGadget& gadget, std::string_view path) {
  // The lambda copies path because the string_view's text need not outlive this call.
  TRecordedAction recorded(&editor.Recorder, [&gadget, path = std::string(path)] {
    return "app.gadget(" + JsString(gadget.Name()) + ").click(" + JsString(path) + ");";
  });
  return gadget.ClickMenuItem(path, editor);
}

void TGadget::Notify() const {
  // Changed is empty until a view installs it, and calling an empty std::function throws.
  if (Changed) Changed();
}

std::vector<std::string> TGadget::Properties() const { return {"Left", "Top", "Width", "Height", "Visible"}; }

Variant TGadget::Get(std::string_view property) const {
  if (property == "Left") return Variant(Left);
  if (property == "Top") return Variant(Top);
  if (property == "Width") return Variant(Width());
  if (property == "Height") return Variant(Height());
  if (property == "Visible") return Variant(Visible);
  // Subclasses call this last, so it also rejects names they did not handle.
  throw Error(name_ + " has no property \"" + std::string(property) + "\"");
}

void TGadget::Set(std::string_view property, const Variant& value) {
  if (property == "Left") {
    Left = value.ToInt();
  } else if (property == "Top") {
    Top = value.ToInt();
  } else if (property == "Visible") {
    Visible = value.ToBool();
  } else if (property == "Width" || property == "Height") {
    // Width and Height follow the gadget's content, so writing them is an Error.
    throw Error(name_ + " sizes itself: its " + std::string(property) + " cannot be set");
  } else {
    throw Error(name_ + " has no property \"" + std::string(property) + "\"");
  }
  // Reached only after a successful write; every Error above skips it.
  Notify();
}

void TGadget::MoveOrSize(TMousePhase phase, int x, int y, TMouseButton button, bool inSizeZone,
                         const std::function<void(std::int64_t width, std::int64_t height)>& size) {
  switch (phase) {
    case TMousePhase::Down:
      if (button != mbLeft) return;
      // Tag 2 sizes and Tag 1 moves; a press of another button leaves Tag as it was.
      Tag = inSizeZone ? 2 : 1;
      // When sizing, Grab holds the pointer's distance to the right and bottom edges: width 200
      // pressed at x 190 gives Grab.x 10, and a move to x 250 asks for width 260.
      Grab = inSizeZone ? TPoint{Width() - x, Height() - y} : TPoint{x, y};
      return;
    // A release of any button ends the drag.
    case TMousePhase::Up: Tag = 0; return;
    case TMousePhase::Move:
      if (Tag == 1)
        MoveByGrab(x, y);
      else if (Tag == 2)
        size(std::int64_t{x} + Grab.x, std::int64_t{y} + Grab.y);
      else
        return;
      // Only a move or size step gets here; moves with no grab return before it.
      Notify();
  }
}

void TGadget::Mouse(TMousePhase phase, int x, int y, TMouseButton button, TShiftState) {
  switch (phase) {
    case TMousePhase::Down:
      if (button != mbLeft) return;
      Tag = 1;
      Grab = {x, y};
      break;
    case TMousePhase::Move:
      // Moves with nothing grabbed, such as hovering, are ignored.
      if (Tag != 1) return;
      MoveByGrab(x, y);
      Notify();
      break;
    case TMousePhase::Up: Tag = 0; break;
  }
}

std::string FontText(const TFont& font) { return font.Name + "," + std::to_string(font.Size); }

void SetFontText(const std::string& gadget, std::string_view text, TFont& font) {
  // With no comma, substr(0, npos) is the whole text and the size stays the font's current one;
  // "Sans,abc", "Sans,0" and ",12" all throw.
  const std::size_t comma = text.find(',');
  std::string name(text.substr(0, comma));
  int size = font.Size;
  if (comma != std::string_view::npos && (!TryStrToInt(text.substr(comma + 1), size) || size < 1 || size > 1000))
    throw Error(gadget + ": the font is \"Name\" or \"Name,Size\" with a size of 1 .. 1000 points");
  if (name.empty()) throw Error(gadget + ": the font needs a name");
  // Both checks run before any write, so a failure leaves the font unchanged.
  font.Name = std::move(name);
  font.Size = size;
}

TGadget& TGadgets::Add(std::unique_ptr<TGadget> gadget) {
  // The rejected gadget is destroyed with the unique_ptr argument.
  if (Find(gadget->Name())) throw Error("A second gadget named \"" + gadget->Name() + "\"");
  gadgets_.push_back(std::move(gadget));
  // The reference points at the heap object, which stays put when the vector grows.
  return *gadgets_.back();
}

TGadget* TGadgets::Find(std::string_view name) const {
  for (const auto& g : gadgets_)
    if (g->Name() == name) return g.get();
  return nullptr;
}

TGadget& TGadgets::Get(std::string_view name) const {
  if (TGadget* g = Find(name)) return *g;
  std::string known;
  // Names are listed in the order they were added; an empty registry lists nothing.
  for (const auto& g : gadgets_) known += (known.empty() ? "" : ", ") + g->Name();
  throw Error("unknown gadget \"" + std::string(name) + "\"; the gadgets are " + known);
}

void TGadgets::BringToFront(TGadget& gadget) {
  // The gadget ends one above the highest other Z, or keeps its Z if already higher: others at 0
  // and 3 lift a gadget at 1 or 3 to 4, while one at 5 stays 5.
  int top = gadget.Z;
  for (const auto& g : gadgets_)
    if (g.get() != &gadget) top = std::max(top, g->Z + 1);
  gadget.Z = top;
  gadget.Notify();
}

}  // namespace kroma
