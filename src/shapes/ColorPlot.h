#pragma once
// A colour plot of a grid of values: flat cells, bilinear interpolation or
// contour lines in one of three 64-colour maps, with a title above, a view
// that zooms into the data (by a rectangle dragged with the mouse or by
// clicks), and painting onto any canvas.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Canvas.h"
#include "core/Types.h"

namespace kroma {

enum class TPlotColorMap { Line, Spectr, Random };
enum class TPlotType { Flat, Interp, Contour };

class TColorPlot {
 public:
  TColorPlot();

  // ---- The data ----
  // The grid takes at least 2 x 2; new ranges (sorted, an empty one
  // widened) zoom out.
  void SetDataSize(int n, int m, double x1, double x2, double y1, double y2);
  // Row counted from the bottom.
  void SetValue(int column, int row, double value);
  void ClearData();
  bool HasData() const { return !values_.empty(); }
  double XMin() const { return xmin_; }
  double XMax() const { return xmax_; }
  double YMin() const { return ymin_; }
  double YMax() const { return ymax_; }

  // ---- Look ----
  int Width = 256, Height = 256;
  TPlotColorMap ColorMap() const { return map_; }
  void SetColorMap(TPlotColorMap map);
  TPlotType TypeImage = TPlotType::Interp;
  int ContourLines() const { return contourLines_; }
  void SetContourLines(int lines) { contourLines_ = std::max(1, lines); }
  TColor ColorFon = clWhite, ColorImageFon = clBtnFace, ColorGrid = clBlack;
  TColor ColorMinValue = clBlue, ColorMaxValue = clRed;
  void SetColorImageFon(TColor c);
  void SetColorMinValue(TColor c);
  void SetColorMaxValue(TColor c);
  bool DrawFacet = false;
  bool MouseOn = true;
  std::string TitleText = "Kroma Artist";
  bool TitleVisible = true;
  TFont TitleFont;

  // ---- View ----
  double ZoomX() const { return zx_; }
  double ZoomY() const { return zy_; }
  // Zooms (each 1 .. 1000000) around a centre kept so the view stays
  // inside the data; false when nothing changed.
  bool SetZoom(double zx, double zy, double cx, double cy);
  void ZoomOut();
  // The plot area within the control, below the title when it shows.
  TRect PlotArea() const;
  bool TitleShown() const;
  // The values at a pixel (clamped into the plot area), and whether the
  // pixel lay inside it.
  struct TPoint2 {
    double x, y;
    bool inside;
  };
  TPoint2 PointToValue(int px, int py) const;

  // ---- Mouse ----
  // A press in the plot area starts a rectangle; a drag zooms to it; a
  // click doubles the zoom there (the right button halves it, Shift
  // with the left re-centres). True when the view changed.
  void MouseDown(int x, int y);
  void MouseMove(int x, int y);
  bool MouseUp(int x, int y, bool right, bool shift);
  // The rectangle being dragged, to show over the plot.
  std::optional<TRect> Band() const;

  // ---- Drawing ----
  // The colour table: 64 map entries and the image colour.
  const std::array<TColor, 65>& Colors() const { return colors_; }
  void RebuildColors();
  // Levels of the plot area's pixels, row by row (64: no data).
  std::vector<std::uint8_t> Render() const;
  // The whole control at (x, y): background, plot, grid lines, title.
  void PaintTo(TCanvas& canvas, int x, int y) const;

 private:
  double GridX(double x) const { return (x - xmin_) / (xmax_ - xmin_) * (n_ - 1); }
  double GridY(double y) const { return (ymax_ - y) / (ymax_ - ymin_) * (m_ - 1); }
  // The wrapped title's height, measured again only when it could change.
  int TitleRows() const;
  double Value(int column, int row) const { return values_[static_cast<std::size_t>(row) * n_ + column]; }
  double Interpolate(double c, double r) const;
  void SetView(double cx, double cy);

  int n_ = 0, m_ = 0;
  std::vector<double> values_;  // row 0 at the top
  double xmin_ = 0, xmax_ = 1, ymin_ = 0, ymax_ = 1;
  double zx_ = 1, zy_ = 1;
  double xFrom_ = 0, xTo_ = 1, yTop_ = 1, yBottom_ = 0;
  TPlotColorMap map_ = TPlotColorMap::Random;
  int contourLines_ = 20;
  std::array<TColor, 65> colors_{};
  bool pressed_ = false, dragged_ = false;
  TPoint press_{}, last_{};
  mutable std::string titleKey_;
  mutable int titleHeight_ = 0;
};

}  // namespace kroma
