#pragma once
// Gadgets: controls lying over the image in the scroll box, hidden at
// start, shown from the Gadgets menu, placed with the mouse, edited through
// their popup menu and finally painted into the image (never part of it
// until then). A gadget is a model with published properties by name; the
// window shows it as a widget, scripts reach it through app.gadget(NAME),
// and its popup menu's items are command rows under its menu's root that
// act on the gadget the menu was opened on (TKromaF::FPopupComponent).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Types.h"
#include "core/Variant.h"
#include "editor/Mouse.h"
#include "editor/windows/ToolWindow.h"

namespace kroma {

class TCanvas;
class TKromaF;
struct TFont;

class TGadget {
 public:
  TGadget(std::string name, std::string popupMenu);
  virtual ~TGadget();
  TGadget(const TGadget&) = delete;
  TGadget& operator=(const TGadget&) = delete;

  const std::string& Name() const { return name_; }
  // The root of its popup menu's command rows ("@Labelpop").
  const std::string& PopupMenu() const { return popupMenu_; }

  // Position in the scroll box, where the image's top-left pixel is (0, 0).
  int Left = 0, Top = 0;
  bool Visible = false;
  // Stacking among the gadgets: a higher Z lies above a lower one.
  int Z = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  TRect Bounds() const { return {Left, Top, Left + Width(), Top + Height()}; }

  // Published properties: Left, Top, Width, Height, Visible and the kind's
  // own. Unknown names, and writing what cannot be written, are Errors.
  virtual std::vector<std::string> Properties() const;
  virtual Variant Get(std::string_view property) const;
  virtual void Set(std::string_view property, const Variant& value);

  // The mouse on the gadget, (x, y) from its top-left. A left press grabs
  // it (Tag 1), moves keep the grabbed point under the pointer, the release
  // lets go.
  virtual void Mouse(TMousePhase phase, int x, int y, TMouseButton button, TShiftState shift);
  int Tag = 0;
  TPoint Grab{};

  // Gadgets that draw themselves paint their look with their top-left at
  // (0, 0), `screen` adding what shows only in the window; false for those
  // the view draws itself. LookKey changes whenever the look does.
  virtual bool PaintLook(TCanvas& canvas, bool screen) const;
  virtual std::string LookKey() const { return {}; }
  // An item of a popup menu the gadget builds itself, by its captions'
  // path ("Shape Style/kstCircle"): runs it and says true, or says false
  // when the gadget has no such item.
  virtual bool ClickMenuItem(std::string_view path, TKromaF& editor);
  // The right press that opens the popup menu, at (x, y) from the top-left.
  virtual void PopupOpening(int x, int y) {
    (void)x;
    (void)y;
  }
  // The command a double click runs, if any.
  virtual std::string DoubleClickCommand() const { return {}; }

  // The view shows the gadget again.
  std::function<void()> Changed;
  void Notify() const;

 protected:
  // A move of the pointer while the gadget is grabbed at Grab: the grabbed
  // point stays under the pointer.
  void MoveByGrab(int x, int y);
  // The drag of a gadget sized from a zone of its edges: a left press in
  // the zone sizes it (Tag 2, Grab the distances to the right and bottom
  // edges), elsewhere it moves (Tag 1); `size` gets the width and height
  // the pointer asks for. The view is told of every change.
  void MoveOrSize(TMousePhase phase, int x, int y, TMouseButton button, bool inSizeZone,
                  const std::function<void(std::int64_t width, std::int64_t height)>& size);

 private:
  std::string name_;
  std::string popupMenu_;
};

// A font as gadgets publish it: "Name,Size" (the face and its points).
std::string FontText(const TFont& font);
// "Name" or "Name,Size" with a size of 1 .. 1000 points into `font`; an
// Error naming the gadget otherwise, and the font unchanged.
void SetFontText(const std::string& gadget, std::string_view text, TFont& font);
// The user picks an item of a menu the gadget builds itself: the gadget's
// ClickMenuItem, written down when a recording runs.
bool ClickGadgetMenuItem(TKromaF& editor, TGadget& gadget, std::string_view path);

// The gadgets of the main window, by component name.
class TGadgets {
 public:
  TGadget& Add(std::unique_ptr<TGadget> gadget);
  TGadget* Find(std::string_view name) const;
  // An Error naming the known gadgets when there is none.
  TGadget& Get(std::string_view name) const;
  const std::vector<std::unique_ptr<TGadget>>& All() const { return gadgets_; }
  // The gadget comes above every other.
  void BringToFront(TGadget& gadget);

 private:
  std::vector<std::unique_ptr<TGadget>> gadgets_;
};

}  // namespace kroma
