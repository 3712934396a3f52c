#pragma once
// The smart-shape gadgets GadSmart1 and GadSmart2: a smart shape lying over
// the image, moved and sized with the mouse, its caption moved or turned,
// and painted onto any canvas at any scale.
#include <string>

#include "editor/gadgets/Gadget.h"
#include "shapes/SmartShape.h"

namespace kroma {

class TSmartShapeGadget;

// What the shape asks of the controller its popup menu belongs to, when
// one is attached: the mouse mode it imposes, its grid, the selection and
// the shapes that move with this one.
class IShapeController {
 public:
  virtual ~IShapeController() = default;
  // The controller's mouse mode replaces the shape's at each press.
  virtual bool MouseModeController() const = 0;
  virtual TShapeMouseMode MouseMode() const = 0;
  // Moves and sizes snap to the grid when it is on and at least 2.
  virtual bool MouseGrid() const = 0;
  virtual int MouseGridSize() const = 0;
  virtual void ToggleSelection(TSmartShapeGadget& shape) = 0;
  // The shape moved by (dx, dy): the other selected shapes follow.
  virtual void MovedBy(TSmartShapeGadget& shape, int dx, int dy) = 0;
};

class TSmartShapeGadget : public TGadget {
 public:
  explicit TSmartShapeGadget(std::string name, int left = 0, int top = 0);

  TSmartShape Shape;
  IShapeController* Controller = nullptr;
  // The owner's drawing in place of the caption while byUser is set.
  TShapeUserDraw UserDraw;

  int Width() const override { return Shape.Width; }
  int Height() const override { return Shape.Height; }
  // Never smaller than 1 x 1.
  void SetBounds(int left, int top, int width, int height);

  // The shape's own properties by name besides the common ones; Width and
  // Height can be set. Enumerations by name ("kstCircle", "kgdNWSE",
  // "mmMoveText"), colours as "#RRGGBB", the font as "Name,Size".
  std::vector<std::string> Properties() const override;
  Variant Get(std::string_view property) const override;
  void Set(std::string_view property, const Variant& value) override;

  // The built-in editing (with ActiveMouse: the mouse mode's move, size,
  // caption move or caption turn), then the window's: a press moves the
  // shape, or sizes it from the bottom-right corner; Shift moves the
  // caption, Ctrl turns it.
  void Mouse(TMousePhase phase, int x, int y, TMouseButton button, TShiftState shift) override;

  bool PaintLook(TCanvas& canvas, bool screen) const override;
  // The items of the controller's menu (see ShapeController.h).
  bool ClickMenuItem(std::string_view path, TKromaF& editor) override;
  std::string LookKey() const override;
  // The shape on a foreign canvas, offset and scaled; no selection marker.
  void PaintTo(TCanvas& canvas, int offsetX, int offsetY, double scaleX, double scaleY) const;

 private:
  void BuiltInMouse(TMousePhase phase, int x, int y, TMouseButton button, TShiftState shift);
  void WindowMouse(TMousePhase phase, int x, int y, int pointerLeft, int pointerTop, TMouseButton button,
                   TShiftState shift);
  bool Snapping() const;
  int Snap(int v) const;

  bool dragging_ = false;
  TPoint downPoint_{};
  TPoint lastMoveOrigin_{};
};

}  // namespace kroma
