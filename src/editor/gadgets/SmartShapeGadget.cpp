/*
 * Wraps a TSmartShape as a gadget whose popup is "@kelShapeController1". It exposes the shape's
 * properties by name, edits it with two layers of mouse handling and paints it either at its own
 * origin or scaled and offset onto another canvas. Each mouse event goes first to BuiltInMouse,
 * which follows the shape's MouseMode and the optional Controller (selection, shared mouse mode,
 * grid, reported moves), then to WindowMouse, which moves, sizes, places or turns the caption
 * depending on Shift, Ctrl and the bottom-right corner, keeping its state in Tag and Grab. Menu
 * paths go to the controller only when it is a TShapeController that has them.
 */
#include "editor/gadgets/SmartShapeGadget.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "core/ColorText.h"
#include "editor/gadgets/GadgetArgs.h"
#include "core/EnumNames.h"
#include "core/Error.h"
#include "core/Numeric.h"
#include "editor/gadgets/ShapeController.h"

namespace kroma {
namespace {

// Degrees counter-clockwise from the right of (dx, dy) (dy up), rounded.
int AngleOf(double dx, double dy) { return RoundToInt(std::atan2(dy, dx) * 180 / std::numbers::pi, "angle"); }

}  // namespace

// The popup name matches kPopup in SmartShapeCommands, under which the window adds its own items.
TSmartShapeGadget::TSmartShapeGadget(std::string name, int left, int top)
    : TGadget(std::move(name), "@kelShapeController1") {
  Left = left;
  Top = top;
}

// Place and size are clamped, and nothing is notified here, so callers such as "Size to drawing"
// call Notify themselves.
void TSmartShapeGadget::SetBounds(int left, int top, int width, int height) {
  Left = ClampPlace(left);
  Top = ClampPlace(top);
  Shape.Width = ClampSide(width);
  Shape.Height = ClampSide(height);
}

std::vector<std::string> TSmartShapeGadget::Properties() const {
  std::vector<std::string> names = TGadget::Properties();
  names.insert(names.end(),
               {"Shape",       "FillDirection",    "Gradient",     "GradientColor", "BrushColor",  "BrushStyle",
                "PenColor",    "PenWidth",         "PenStyle",     "Caption",       "CaptionX",    "CaptionY",
                "CaptionCentered", "CaptionAngle", "byUser",       "UserVectorString", "PolyLineMode", "Selected",
                "ActiveMouse", "MouseMode",        "GroupName",    "ConnectorN",    "ConnectorS",  "ConnectorE",
                "ConnectorW",  "Font",             "FontColor"});
  return names;
}

// Colours, including the font's, come back as HashColor text; Width, Height and any unknown name
// fall through to TGadget::Get.
Variant TSmartShapeGadget::Get(std::string_view p) const {
  const TSmartShape& s = Shape;
  if (p == "Shape") return Variant(std::string(ShapeTypeName(s.Shape)));
  if (p == "FillDirection") return Variant(std::string(FillDirectionName(s.FillDirection)));
  if (p == "Gradient") return Variant(s.Gradient);
  if (p == "GradientColor") return Variant(HashColor(s.GradientColor));
  if (p == "BrushColor") return Variant(HashColor(s.Brush.Color()));
  if (p == "BrushStyle") return Variant(BrushStyleName(s.Brush.Style()));
  if (p == "PenColor") return Variant(HashColor(s.Pen.Color));
  if (p == "PenWidth") return Variant(s.Pen.Width);
  if (p == "PenStyle") return Variant(PenStyleName(s.Pen.Style));
  if (p == "Caption") return Variant(s.Caption);
  if (p == "CaptionX") return Variant(s.CaptionX);
  if (p == "CaptionY") return Variant(s.CaptionY);
  if (p == "CaptionCentered") return Variant(s.CaptionCentered);
  if (p == "CaptionAngle") return Variant(s.CaptionAngle);
  if (p == "byUser") return Variant(s.byUser);
  if (p == "UserVectorString") return Variant(s.UserVectorString());
  if (p == "PolyLineMode") return Variant(s.PolyLineMode);
  if (p == "Selected") return Variant(s.Selected);
  if (p == "ActiveMouse") return Variant(s.ActiveMouse);
  if (p == "MouseMode") return Variant(std::string(ShapeMouseModeName(s.MouseMode)));
  if (p == "GroupName") return Variant(s.GroupName);
  if (p == "ConnectorN") return Variant(s.ConnectorN);
  if (p == "ConnectorS") return Variant(s.ConnectorS);
  if (p == "ConnectorE") return Variant(s.ConnectorE);
  if (p == "ConnectorW") return Variant(s.ConnectorW);
  if (p == "Font") return Variant(FontText(s.Font));
  if (p == "FontColor") return Variant(HashColor(s.Font.Color));
  return TGadget::Get(p);
}

// Unlike the other shape gadgets, no Layout follows a change here; every handled property ends in
// Notify alone. Caption, GroupName and the connector names are stored as given, unchecked.
// PenWidth is limited to 0..1000 and CaptionAngle to -360..360.
void TSmartShapeGadget::Set(std::string_view p, const Variant& v) {
  TSmartShape& s = Shape;
  const std::string& n = Name();
  if (p == "Width") {
    s.Width = GadgetIntArg(n, v, 1, kMaxGadgetSide, "Width");
  } else if (p == "Height") {
    s.Height = GadgetIntArg(n, v, 1, kMaxGadgetSide, "Height");
  } else if (p == "Shape") {
    s.Shape = GadgetEnumArg<TkelShapeType>(n, v, ShapeTypeByName, "shape");
  } else if (p == "FillDirection") {
    s.FillDirection = GadgetEnumArg<TkelFillDirection>(n, v, FillDirectionByName, "fill direction");
  } else if (p == "Gradient") {
    s.Gradient = v.ToBool();
  } else if (p == "GradientColor") {
    s.GradientColor = GadgetColorArg(n, v);
  } else if (p == "BrushColor") {
    s.Brush.SetColor(GadgetColorArg(n, v));
  } else if (p == "BrushStyle") {
    s.Brush.SetStyle(GadgetEnumArg<TBrushStyle>(n, v, BrushStyleByName, "brush style"));
  } else if (p == "PenColor") {
    s.Pen.Color = GadgetColorArg(n, v);
  } else if (p == "PenWidth") {
    s.Pen.Width = GadgetIntArg(n, v, 0, 1000, "PenWidth");
  } else if (p == "PenStyle") {
    s.Pen.Style = GadgetEnumArg<TPenStyle>(n, v, PenStyleByName, "pen style");
  } else if (p == "Caption") {
    s.Caption = v.ToString();
  } else if (p == "CaptionX") {
    s.CaptionX = GadgetIntArg(n, v, -kMaxGadgetSide, kMaxGadgetSide, "CaptionX");
  } else if (p == "CaptionY") {
    s.CaptionY = GadgetIntArg(n, v, -kMaxGadgetSide, kMaxGadgetSide, "CaptionY");
  } else if (p == "CaptionCentered") {
    s.CaptionCentered = v.ToBool();
  } else if (p == "CaptionAngle") {
    s.CaptionAngle = GadgetIntArg(n, v, -360, 360, "CaptionAngle");
  } else if (p == "byUser") {
    s.byUser = v.ToBool();
  } else if (p == "UserVectorString") {
    s.SetUserVectorString(v.ToString());  // a string that is no figure is ignored
  } else if (p == "PolyLineMode") {
    s.PolyLineMode = v.ToBool();
  } else if (p == "Selected") {
    s.Selected = v.ToBool();
  } else if (p == "ActiveMouse") {
    s.ActiveMouse = v.ToBool();
  } else if (p == "MouseMode") {
    s.MouseMode = GadgetEnumArg<TShapeMouseMode>(n, v, ShapeMouseModeByName, "mouse mode");
  } else if (p == "GroupName") {
    s.GroupName = v.ToString();
  } else if (p == "ConnectorN") {
    s.ConnectorN = v.ToString();
  } else if (p == "ConnectorS") {
    s.ConnectorS = v.ToString();
  } else if (p == "ConnectorE") {
    s.ConnectorE = v.ToString();
  } else if (p == "ConnectorW") {
    s.ConnectorW = v.ToString();
  } else if (p == "Font") {
    SetFontText(n, v.ToString(), s.Font);
  } else if (p == "FontColor") {
    s.Font.Color = GadgetColorArg(n, v);
  } else {
    TGadget::Set(p, v);
    return;
  }
  Notify();
}

// Snapping needs a controller that owns the mouse mode, with its grid on and a grid size of at
// least 2. This guard keeps Snap from dividing by a size of 0, and a size of 1 would change
// nothing.
bool TSmartShapeGadget::Snapping() const {
  return Controller && Controller->MouseModeController() && Controller->MouseGrid() &&
         Controller->MouseGridSize() >= 2;
}

// Rounds toward zero to a multiple of the grid, for example 27 to 20 with a grid of 10, and -7 to
// 0. It may only be called when Snapping() holds, since it reads Controller without a check.
int TSmartShapeGadget::Snap(int v) const {
  const int g = Controller->MouseGridSize();
  return v / g * g;
}

// The sums are taken in 64 bits and then clamped, so a place near the int limit cannot overflow.
void TSmartShapeGadget::Mouse(TMousePhase phase, int x, int y, TMouseButton button, TShiftState shift) {
  // The pointer in scroll-box coordinates before the built-in editing moves the shape.
  const int pointerLeft = ClampPlace(std::int64_t{Left} + x), pointerTop = ClampPlace(std::int64_t{Top} + y);
  // BuiltInMouse runs first and may already have moved the shape, which is why WindowMouse gets
  // the pointer captured above.
  BuiltInMouse(phase, x, y, button, shift);
  WindowMouse(phase, x, y, pointerLeft, pointerTop, button, shift);
}

void TSmartShapeGadget::BuiltInMouse(TMousePhase phase, int x, int y, TMouseButton button, TShiftState shift) {
  TSmartShape& s = Shape;
  switch (phase) {
    case TMousePhase::Down:
      // The origin for MovedBy is reset on every press, whatever the button.
      lastMoveOrigin_ = {Left, Top};
      if (button != mbLeft) return;
      // Shift with the left button toggles selection (when there is a controller and the shape
      // takes the mouse) and starts no drag. WindowMouse still sees the same press.
      if (Held(shift, ssShift)) {
        if (Controller && s.ActiveMouse) Controller->ToggleSelection(*this);
        return;
      }
      // On each press the controller's mouse mode, when it controls it, overrides the shape's own.
      if (Controller && Controller->MouseModeController()) s.MouseMode = Controller->MouseMode();
      dragging_ = true;
      // For sizing, the grab is the pointer's distance from the bottom-right corner. On a 100 x 60
      // shape pressed at (90, 50) it is (10, 10), so moving to (120, 70) gives 130 x 80. In every
      // other mode it is the offset of the press within the shape.
      downPoint_ = s.MouseMode == TShapeMouseMode::mmSizeObject ? TPoint{s.Width - x, s.Height - y} : TPoint{x, y};
      return;
    case TMousePhase::Up: dragging_ = false; return;
    case TMousePhase::Move: break;
  }
  // Drags act only while the shape takes the mouse and a left press (without Shift) started one.
  if (!s.ActiveMouse || !dragging_) return;
  const bool snap = Snapping();
  switch (s.MouseMode) {
    case TShapeMouseMode::mmMoveObject: {
      int left = ClampPlace(std::int64_t{Left} + x - downPoint_.x), top = ClampPlace(std::int64_t{Top} + y - downPoint_.y);
      // A snapped place lies one pixel before the grid line: 27 with a grid of 10 becomes 19.
      if (snap) left = Snap(left) - 1, top = Snap(top) - 1;
      Left = left;
      Top = top;
      // The controller gets the step since the last press or move, not since the drag began, so
      // each call carries only the newest step.
      if (Controller && Controller->MouseModeController())
        Controller->MovedBy(*this, left - lastMoveOrigin_.x, top - lastMoveOrigin_.y);
      lastMoveOrigin_ = {Left, Top};
      break;
    }
    case TShapeMouseMode::mmSizeObject: {
      int width = ClampSide(std::int64_t{x} + downPoint_.x), height = ClampSide(std::int64_t{y} + downPoint_.y);
      // A snapped side lies one past the grid line: 34 with a grid of 10 becomes 31.
      if (snap) width = ClampSide(Snap(width) + 1), height = ClampSide(Snap(height) + 1);
      s.Width = width;
      s.Height = height;
      break;
    }
    // The caption goes to the pointer in shape coordinates and stops being centred.
    case TShapeMouseMode::mmMoveText:
      s.CaptionCentered = false;
      s.CaptionX = snap ? Snap(x) : x;
      s.CaptionY = snap ? Snap(y) : y;
      break;
    case TShapeMouseMode::mmRotateText: {
      s.CaptionCentered = false;
      // The angle is measured from the shape's centre with y flipped so that up is positive. On a
      // 100 x 60 shape, a pointer at (80, 10) gives dx 30 and dy 20, so atan2 gives about 33.7
      // degrees, rounded to 34. A pointer straight above or below the centre counts as one pixel
      // to the right.
      int dx = x - s.Width / 2;
      if (dx == 0) dx = 1;
      s.CaptionAngle = AngleOf(dx, s.Height / 2 - y);
      break;
    }
    // The fixed mode leaves without Notify, so a drag changes nothing.
    case TShapeMouseMode::mmfixed: return;
  }
  Notify();
}

void TSmartShapeGadget::WindowMouse(TMousePhase phase, int x, int y, int pointerLeft, int pointerTop,
                                    TMouseButton button, TShiftState shift) {
  TSmartShape& s = Shape;
  switch (phase) {
    case TMousePhase::Down:
      if (button != mbLeft) return;
      // Shift places the caption and Ctrl turns it, both from this press on; Shift also uncentres
      // the caption and notifies at once.
      if (Held(shift, ssShift)) {
        Tag = 3;
        s.CaptionCentered = false;
        Notify();
      } else if (Held(shift, ssCtrl)) {
        Tag = 4;
      } else if (s.ActiveMouse && s.MouseMode != TShapeMouseMode::mmfixed) {
        // The shape's own editing has the drag: moving it here too would
        // move a shape that is being sized.
        Tag = 0;
      } else if (s.Width - x < 10 && s.Height - y < 10) {
        // Within 10 pixels of both the right and the bottom edge the drag sizes the shape, keeping
        // the pointer's distance from the corner in Grab.
        Tag = 2;
        Grab = {s.Width - x, s.Height - y};
      } else {
        Tag = 1;
        Grab = {x, y};
      }
      return;
    // Any release ends the window's drag, whatever the button.
    case TMousePhase::Up: Tag = 0; return;
    case TMousePhase::Move: break;
  }
  switch (Tag) {
    case 1:
      // The pointer in scroll-box coordinates, as it was before BuiltInMouse, minus the grab gives
      // the new place, so the point pressed stays under the pointer.
      Left = ClampPlace(std::int64_t{pointerLeft} - Grab.x);
      Top = ClampPlace(std::int64_t{pointerTop} - Grab.y);
      break;
    case 2:
      s.Width = ClampSide(std::int64_t{x} + Grab.x);
      s.Height = ClampSide(std::int64_t{y} + Grab.y);
      break;
    // Unlike mmMoveText in BuiltInMouse, the caption here is never snapped to the grid.
    case 3:
      s.CaptionX = x;
      s.CaptionY = y;
      break;
    case 4: {
      const double dx = x - s.Width / 2;
      // This follows the same angle rule as mmRotateText, except that a zero dx becomes 0.1 rather
      // than 1.
      s.CaptionAngle = AngleOf(dx == 0 ? 0.1 : dx, s.Height / 2 - y);
      break;
    }
    // Tag 0, set on release or while the shape's own editing owns the drag, changes nothing and
    // sends no Notify.
    default: return;
  }
  Notify();
}

// Checks are synced from this shape before the click, so a checkable item flips from this shape's
// state and not from the last shape shown.
bool TSmartShapeGadget::ClickMenuItem(std::string_view path, TKromaF& editor) {
  auto* menu = dynamic_cast<TShapeController*>(Controller);
  if (!menu || !menu->HasItem(path)) return false;
  menu->SyncChecks(*this);
  menu->Click(path, editor, *this);
  return true;
}

// The `screen` flag and the UserDraw hook (the outlined caption) are passed to PaintSmartShape;
// nothing is offset.
bool TSmartShapeGadget::PaintLook(TCanvas& canvas, bool screen) const {
  PaintSmartShape(canvas, Shape, {}, screen, UserDraw);
  return true;
}

std::string TSmartShapeGadget::LookKey() const { return LookKeyOf(*this); }

// Draws onto any canvas with its own scale and offset, never in screen mode. The Paint menu item
// calls it at the shape's place with a scale of 1.
void TSmartShapeGadget::PaintTo(TCanvas& canvas, int offsetX, int offsetY, double scaleX, double scaleY) const {
  PaintSmartShape(canvas, Shape, {.ScaleX = scaleX, .ScaleY = scaleY, .OffsetX = offsetX, .OffsetY = offsetY}, false,
                  UserDraw);
}

}  // namespace kroma
