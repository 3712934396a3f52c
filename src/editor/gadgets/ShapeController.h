#pragma once
// The smart shapes' popup menu "kelShapeController1" as a model: its items
// (figures, gradients, colours, pen, caption, mouse mode, alignment,
// groups, connectors, order), their 16 x 16 icons painted by a shape of
// its own, the shapes it manages and their selection. The window shows the
// items as a menu; scripts click them by their captions' path
// ("Shape Style/kstCircle", "Pen/Size...", "Align/Size/Right") through
// app.gadget on a shape, and reach the controller's own settings through
// app.gadget("kelShapeController1").
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Bitmap.h"
#include "editor/gadgets/SmartShapeGadget.h"

namespace kroma {

class TKromaF;

struct TControllerItem {
  std::string Caption;  // "-" for a separator
  int Icon = -1;        // into Icons()
  int RadioGroup = 0;   // items of one group show one check; 0 for none
  bool Checkable = false;
  bool Checked = false;
  bool Visible = true;
  std::vector<TControllerItem> Items;  // a submenu
  std::function<void(TKromaF&, TSmartShapeGadget&)> Run;
};

class TShapeController : public TGadget, public IShapeController {
 public:
  static constexpr int kShapeIcons = 0, kGradientIcons = 76, kUserIcons = 102;

  TShapeController();

  // ---- Settings ----
  std::vector<std::string> UserShapes;  // "label=x1,y1,...", one figure a line
  TColor BrushColor = clBlue, GradientColor = clWhite, BackColor = clWhite;
  TShapeMouseMode FMouseMode = TShapeMouseMode::mmfixed;
  bool FMouseModeController = false;
  bool FMouseGrid = false;
  int FMouseGridSize = 10;
  // Top-level items from this position on are hidden (the main window shows
  // the first eight and adds its own); -1 hides none.
  int HideFrom = -1;

  // Resets the mouse mode and its control, then paints the icons and lays
  // the items out again.
  void BuildMenu();
  // The icons and items again, the settings kept (after a setting changed).
  void Rebuild();
  const std::vector<TControllerItem>& Items() const { return items_; }
  // Painted when first asked for after a rebuild.
  const std::vector<TBitmap>& Icons() const;
  // The check marks as `shape` has them, before the menu shows.
  void SyncChecks(const TSmartShapeGadget& shape);
  // Runs the item at `path` for `shape`; an Error when there is none.
  void Click(std::string_view path, TKromaF& f, TSmartShapeGadget& shape);
  bool HasItem(std::string_view path) const;

  // ---- Managed shapes and the selection ----
  void Register(TSmartShapeGadget& shape);
  const std::vector<TSmartShapeGadget*>& Shapes() const { return shapes_; }
  const std::vector<TSmartShapeGadget*>& Selection() const { return selection_; }
  // The first selected shape is the reference; each later one is changed.
  enum class TAlign { Top, Left, Right, Bottom, EqualHeight, EqualWidth };
  void Align(TAlign how);
  void BringToFront(TSmartShapeGadget& shape);
  void SendToBack(TSmartShapeGadget& shape);
  // The window's shapes are hidden and deselected, never destroyed.
  void DeleteSelection();

  // ---- IShapeController ----
  bool MouseModeController() const override { return FMouseModeController; }
  TShapeMouseMode MouseMode() const override { return FMouseMode; }
  bool MouseGrid() const override { return FMouseGrid; }
  int MouseGridSize() const override { return FMouseGridSize; }
  void ToggleSelection(TSmartShapeGadget& shape) override;
  void MovedBy(TSmartShapeGadget& shape, int dx, int dy) override;

  // ---- As a gadget: its settings by name; never shown ----
  int Width() const override { return 0; }
  int Height() const override { return 0; }
  std::vector<std::string> Properties() const override;
  Variant Get(std::string_view property) const override;
  void Set(std::string_view property, const Variant& value) override;

 private:
  void PaintIcons() const;
  void LayOut();
  TControllerItem* Find(std::string_view path);

  std::vector<TControllerItem> items_;
  mutable std::vector<TBitmap> icons_;
  mutable bool iconsPainted_ = false;
  std::vector<TSmartShapeGadget*> shapes_;
  std::vector<TSmartShapeGadget*> selection_;
};

}  // namespace kroma
