#pragma once
// The smart shape: one resolution-independent figure (75 kinds and a
// polygon of the user's) in a box, outlined with a pen, filled with a
// brush or a two-colour gradient, with a caption. TSmartShape is the plain
// model; PaintSmartShape draws it on any canvas at any scale and offset,
// so painting needs no window.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Canvas.h"
#include "shapes/SmartFigures.h"
#include "shapes/SmartGradient.h"
#include "shapes/SmartShapeKinds.h"

namespace kroma {

// A vertex of the user figure as a fraction of the drawing box: 0 the
// left (top) edge, 1 the right (bottom) line.
struct TUserPoint {
  long double X = 0, Y = 0;
  bool operator==(const TUserPoint&) const = default;
};

struct TSmartShape {
  TSmartShape();

  int Width = 65, Height = 65;
  TkelShapeType Shape = TkelShapeType::kstRectangle;
  TPen Pen;      // black, 1 pixel, solid
  TBrush Brush;  // white, solid
  bool Gradient = false;
  TColor GradientColor = clBlack;
  TkelFillDirection FillDirection = TkelFillDirection::kgdUp;
  std::string Caption;
  TFont Font;
  int CaptionX = 0, CaptionY = 0;
  bool CaptionCentered = true;
  int CaptionAngle = 0;  // degrees, counter-clockwise
  // The caption gives way to the owner's own drawing (PaintSmartShape's
  // userDraw).
  bool byUser = false;
  bool PolyLineMode = false;  // the user figure drawn open
  bool Selected = false;      // a marker at the centre, on screen only
  bool ActiveMouse = false;   // the built-in mouse editing
  TShapeMouseMode MouseMode = TShapeMouseMode::mmfixed;
  std::string GroupName, ConnectorN, ConnectorS, ConnectorE, ConnectorW;

  const std::string& UserVectorString() const { return userVector_; }
  const std::vector<TUserPoint>& UserPoints() const { return userPoints_; }
  // "label=x1,y1,x2,y2,...": 1 to 50 vertices as comma text, '.' the
  // decimal point. Anything else (no '=', an odd count, more than 100
  // numbers, an item that is not a finite number or does not fit an int
  // when rounded) is refused with false and changes nothing.
  bool SetUserVectorString(std::string_view text);

 private:
  std::string userVector_ = "usrRectangle=0,0,1,0,1,1,0,1";
  std::vector<TUserPoint> userPoints_{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
};

// The figure the shape draws in its drawing box.
TFigure ShapeFigure(const TSmartShape& shape, const TDrawBox& box);

// Paints the shape with its top-left at the scale's offset: the figure
// (its gradient clipped to the figure, then the outline), the caption
// (or userDraw when byUser is set), and on screen the selection marker.
// The canvas's pen, brush, font and clip region are left as they were.
using TShapeUserDraw = std::function<void(TCanvas&, const TShapeScale&)>;
void PaintSmartShape(TCanvas& canvas, const TSmartShape& shape, const TShapeScale& scale, bool screen,
                     const TShapeUserDraw& userDraw = {});

}  // namespace kroma
