#pragma once
// The many-shape gadget's drawing: one of thirteen figures with an
// optional drop shadow, an interior (transparent, opaque, 25 % or 50 %
// stipple, a tiled picture or a gradient) and an outline. TManyShape is the
// plain model; PaintManyShape draws it on any canvas at an offset.
#include <string_view>
#include <optional>

#include "core/Bitmap.h"
#include "core/Canvas.h"

namespace kroma {

enum class TGPShapeType {
  gstRectangle, gstSquare, gstRoundRect, gstRoundSquare, gstEllipse, gstCircle, gstDiamond, gstStar, gstPolyGon,
  gstTriangleLeft, gstTriangleRight, gstTriangleUp, gstTriangleDown,
};
enum class TSurfaceType {
  stBrushTransparent, stBrushOpaque, stBrushImage, stGradientFill, stBrush50PercentOpaque, stBrush25PercentOpaque,
};
enum class TFillDirection { gdUp, gdDown, gdLeft, gdRight };
enum class TShadowOrient { soNone, soLowerRight, soUpperRight, soUpperLeft, soLowerLeft };
enum class TShadowFill { sfSolid, sf25Percent, sf50Percent };

std::string_view GPShapeTypeName(TGPShapeType t);
std::optional<TGPShapeType> GPShapeTypeByName(std::string_view name);
std::string_view SurfaceTypeName(TSurfaceType t);
std::optional<TSurfaceType> SurfaceTypeByName(std::string_view name);
std::string_view FillDirectionName(TFillDirection d);
std::optional<TFillDirection> ManyFillDirectionByName(std::string_view name);
std::string_view ShadowOrientName(TShadowOrient o);
std::optional<TShadowOrient> ShadowOrientByName(std::string_view name);
std::string_view ShadowFillName(TShadowFill f);
std::optional<TShadowFill> ShadowFillByName(std::string_view name);

class TManyShape {
 public:
  int Width = 25, Height = 25;
  // Set when the gadget is aligned to its parent: square kinds are then
  // drawn (and become) their free kinds.
  bool Aligned = false;

  TSurfaceType SurfaceType = TSurfaceType::stBrushOpaque;
  TColor BackColor = clWhite, ForeColor = clBlack;
  TBrushStyle Pattern = bsClear;
  TColor GradientToColor = clBlack;
  TFillDirection FillDirection = TFillDirection::gdUp;
  TBitmap Image;
  TColor OutlineColor = clBlack;
  int OutlineWidth = 1;
  TPenStyle OutlineStyle = psSolid;
  TColor ShadowColor = clBlack;
  TShadowFill ShadowFill = TShadowFill::sfSolid;
  int RoundPerc = 25;

  TGPShapeType Shape() const { return shape_; }
  // A square kind takes the gadget out of alignment; the star keeps or
  // gets a star's vertices (10 or more, the inner ones at half the radius,
  // the first straight up).
  void SetShape(TGPShapeType shape);
  int ShadowDepth() const { return shadowDepth_; }
  TShadowOrient ShadowOrient() const { return shadowOrient_; }
  int Vectors() const { return vectors_; }
  int InVectorPercent() const { return inVectorPercent_; }
  int StartingAngle() const { return startingAngle_; }
  // Each refuses (false, nothing changed) what lies outside its range: a
  // depth over half the width or height, 3 .. 100 vertices, 0 .. 100 %,
  // 0 .. 359 degrees.
  bool SetShadowDepth(int depth);
  void SetShadowOrient(TShadowOrient orient) { shadowOrient_ = orient; }
  bool SetVectors(int vectors);
  bool SetInVectorPercent(int percent);
  bool SetStartingAngle(int angle);

  // Before painting, not during: an aligned square kind becomes its free
  // kind; a square kind lower than wide becomes as wide as it is high.
  void Layout();

 private:
  TGPShapeType shape_ = TGPShapeType::gstRectangle;
  int shadowDepth_ = 5;
  TShadowOrient shadowOrient_ = TShadowOrient::soNone;
  int vectors_ = 10, inVectorPercent_ = 50, startingAngle_ = 90;
};

// The figure and shadow rectangles (the shadow empty without one).
struct TManyShapeRects {
  TRect Figure, Shadow;
};
TManyShapeRects ManyShapeRects(const TManyShape& s);
// The star or polygon's vertices in a rectangle.
std::vector<TPoint> ManyShapeVectorPoints(const TManyShape& s, const TRect& r);

// Paints the shape with its top-left at `origin`; the canvas's pen, brush
// and clip region are left as they were.
void PaintManyShape(TCanvas& canvas, const TManyShape& s, TPoint origin);

// ANDs the colour into every pixel of `area` (and of `within`, when given)
// whose bit of an 8 x 8 pattern is set: rows 10101010 and 00000000 (25 %)
// or 10101010 and 01010101 (50 %), counted from the bitmap's origin.
void Stipple(TBitmap& bitmap, const TRect& area, const std::optional<TRegion>& within, TColor color, bool half);

}  // namespace kroma
