/*
 * Draws a grid of values as a picture of 64 colour levels, flat, bilinearly interpolated or as
 * contours, inside a 2-pixel margin under an optional word-wrapped title. SetDataSize and SetValue
 * fill the grid, and a changed data range resets the view to all of it. The view is a part of the
 * range set by zoom factors and a centre through SetZoom and SetView, which the mouse handlers
 * drive. Render gives each pixel a level, and PaintTo looks it up in the table RebuildColors
 * fills, whose slot 64 holds the background for pixels without data.
 */
#include "shapes/ColorPlot.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "core/Bitmap.h"
#include "core/Random.h"

namespace kroma {
namespace {

constexpr double kMaxZoom = 1000000;
// Level of pixels without data; it indexes colors_[64], the background, past the data levels 0 to
// 63.
constexpr int kNoData = 64;

// Halves go to the even neighbour in the default rounding mode: 9.5 gives 10, 10.5 gives 10.
int Round(double v) { return static_cast<int>(std::nearbyint(v)); }

// The rows a word-wrapped title takes in `width` pixels.
int TitleHeight(const TFont& font, const std::string& text, int width) {
  // Measured with tfCalcRect on a 1-by-1 scratch bitmap, which sets the box's bottom instead of
  // drawing.
  TBitmap scratch(1, 1);
  TCanvas& c = scratch.Canvas();
  c.Font = font;
  TRect box{0, 0, std::max(1, width), 0};
  c.TextBox(box, text, tfWordBreak | tfCalcRect);
  return static_cast<int>(box.Bottom - box.Top);
}

}  // namespace

TColorPlot::TColorPlot() {
  TitleFont.Name = "MS Sans Serif";
  TitleFont.SetPixelHeight(19);
  RebuildColors();
}

// At least 2 columns and rows, which Interpolate and the per-step divisions in Render and PaintTo
// need.
void TColorPlot::SetDataSize(int n, int m, double x1, double x2, double y1, double y2) {
  n_ = std::max(2, n);
  m_ = std::max(2, m);
  values_.assign(static_cast<std::size_t>(n_) * static_cast<std::size_t>(m_), 0.0);
  // An unchanged range keeps the zoom and view; any other is ordered and then shown whole.
  if (x1 == xmin_ && x2 == xmax_ && y1 == ymin_ && y2 == ymax_) return;
  xmin_ = std::min(x1, x2);
  xmax_ = std::max(x1, x2);
  ymin_ = std::min(y1, y2);
  ymax_ = std::max(y1, y2);
  // An empty range is widened at its top: 5 becomes 5.05, 0 becomes 0.01, -5 becomes -4.95.
  const auto widen = [](double& max) { max = max > 0 ? max * 1.01 : max == 0 ? 0.01 : max * 0.99; };
  if (xmin_ == xmax_) widen(xmax_);
  if (ymin_ == ymax_) widen(ymax_);
  ZoomOut();
}

void TColorPlot::SetValue(int column, int row, double value) {
  if (column < 0 || row < 0 || column >= n_ || row >= m_) return;
  // Rows are stored upside down: with 3 rows, row 0 lands in the third stored row.
  values_[static_cast<std::size_t>(m_ - 1 - row) * static_cast<std::size_t>(n_) + static_cast<std::size_t>(column)] =
      value;
}

void TColorPlot::ClearData() {
  values_.clear();
  n_ = m_ = 0;
}

void TColorPlot::SetColorMap(TPlotColorMap map) {
  map_ = map;
  RebuildColors();
}

void TColorPlot::SetColorImageFon(TColor c) {
  ColorImageFon = c;
  colors_[64] = c;
}

void TColorPlot::SetColorMinValue(TColor c) {
  // Only the Line map uses the end colours.
  ColorMinValue = c;
  if (map_ == TPlotColorMap::Line) RebuildColors();
}

void TColorPlot::SetColorMaxValue(TColor c) {
  ColorMaxValue = c;
  if (map_ == TPlotColorMap::Line) RebuildColors();
}

void TColorPlot::RebuildColors() {
  switch (map_) {
    case TPlotColorMap::Line: {
      const TColor a = ColorToRGB(ColorMinValue), b = ColorToRGB(ColorMaxValue);
      // Entry 0 is the min colour and 63 the max; a channel from 0 to 255 gets Round(32 * 255 /
      // 63.0) = 130 at entry 32.
      const auto ramp = [](int lo, int hi, int i) { return lo + Round(i * (hi - lo) / 63.0); };
      for (int i = 0; i < 64; ++i)
        colors_[static_cast<std::size_t>(i)] =
            RGB(ramp(GetRValue(a), GetRValue(b), i), ramp(GetGValue(a), GetGValue(b), i), ramp(GetBValue(a), GetBValue(b), i));
      break;
    }
    case TPlotColorMap::Spectr: {
      int A[16];
      for (int k = 0; k < 16; ++k) A[k] = Round((k + 1) * 255 / 16.0);
      // Five bands: blue rising, green rising, red rising as blue falls, green falling, red
      // falling; A[0] is 16 and A[15] is 255.
      for (int e = 0; e < 64; ++e) {
        TColor c;
        if (e < 8) c = RGB(0, 0, A[8 + e]);
        else if (e < 24) c = RGB(0, A[e - 8], 255);
        else if (e < 40) c = RGB(A[e - 24], 255, A[39 - e]);
        else if (e < 56) c = RGB(255, A[55 - e], 0);
        else c = RGB(A[71 - e], 0, 0);
        colors_[static_cast<std::size_t>(e)] = c;
      }
      break;
    }
    case TPlotColorMap::Random:
      Randomize();
      for (int e = 0; e < 64; ++e) {
        const int r = Random(255), g = Random(255), b = Random(255);
        colors_[static_cast<std::size_t>(e)] = RGB(r, g, b);
      }
      break;
  }
  // The maps write only slots 0 to 63, so the no-data colour is put back after every rebuild.
  colors_[64] = ColorImageFon;
}

int TColorPlot::TitleRows() const {
  const std::string key = TitleFont.Name + "|" + std::to_string(TitleFont.Size) + "|" +
                          std::to_string(TitleFont.Style) + "|" + std::to_string(Width) + "|" + TitleText;
  // Measured again only when font name, size, style, width or text changes.
  if (key != titleKey_) {
    titleKey_ = key;
    titleHeight_ = TitleHeight(TitleFont, TitleText, Width - 4);
  }
  return titleHeight_;
}

bool TColorPlot::TitleShown() const {
  if (!TitleVisible || TitleText.empty()) return false;
  const int t = std::abs(Round(TitleFont.PixelHeight() * 0.5));
  // t is the gap above and below the title; with a 19-pixel font t is 10, and a 23-row title then
  // shows from a height of 46, leaving one plot row.
  const int h = TitleRows();
  // The plot keeps at least a pixel below the title.
  return Height >= h + t && Height - (2 * t + h) - 2 >= 1;
}

TRect TColorPlot::PlotArea() const {
  int top = 2;
  if (TitleShown()) {
    const int t = std::abs(Round(TitleFont.PixelHeight() * 0.5));
    top = 2 * t + TitleRows();
  }
  // A 100-by-100 control without title gets {2, 2, 98, 98}; sizes never go negative.
  return {2, top, 2 + std::max(0, Width - 4), top + std::max(0, Height - top - 2)};
}

void TColorPlot::SetView(double cx, double cy) {
  const double hx = (xmax_ - xmin_) / (2 * zx_), hy = (ymax_ - ymin_) / (2 * zy_);
  // The centre is clamped to keep the view in range: for x from 0 to 10 at zoom 2, hx is 2.5 and a
  // centre of 9 gives the view 5 to 10.
  cx = std::clamp(cx, xmin_ + hx, xmax_ - hx);
  cy = std::clamp(cy, ymin_ + hy, ymax_ - hy);
  xFrom_ = cx - hx;
  xTo_ = cx + hx;
  yTop_ = cy + hy;
  yBottom_ = cy - hy;
}

bool TColorPlot::SetZoom(double zx, double zy, double cx, double cy) {
  const auto before = std::make_tuple(zx_, zy_, xFrom_, xTo_, yTop_, yBottom_);
  zx_ = std::clamp(zx, 1.0, kMaxZoom);
  zy_ = std::clamp(zy, 1.0, kMaxZoom);
  SetView(cx, cy);
  // True only when zoom or view changed.
  return before != std::make_tuple(zx_, zy_, xFrom_, xTo_, yTop_, yBottom_);
}

void TColorPlot::ZoomOut() { SetZoom(1, 1, (xFrom_ + xTo_) / 2, (yTop_ + yBottom_) / 2); }

TColorPlot::TPoint2 TColorPlot::PointToValue(int px, int py) const {
  const TRect a = PlotArea();
  const int w = static_cast<int>(a.Width()), h = static_cast<int>(a.Height());
  const bool inside = px >= a.Left && py >= a.Top && px < a.Right && py < a.Bottom;
  px = std::clamp(px, static_cast<int>(a.Left), static_cast<int>(a.Left) + std::max(0, w - 1));
  py = std::clamp(py, static_cast<int>(a.Top), static_cast<int>(a.Top) + std::max(0, h - 1));
  // inside is judged before clamping. The first pixel maps to xFrom_ and the last to xTo_: a
  // 96-pixel area at Left 2 showing 0 to 10 turns x 50 into 10 * 48 / 95 = 5.05; an area a pixel
  // wide or less gives xmin_ and ymin_.
  const double x = w > 1 ? xFrom_ + (xTo_ - xFrom_) * (px - a.Left) / (w - 1) : xmin_;
  const double y = h > 1 ? yTop_ - (yTop_ - yBottom_) * (py - a.Top) / (h - 1) : ymin_;
  return {x, y, inside};
}

void TColorPlot::MouseDown(int x, int y) {
  // Without a press started here, move and up do nothing.
  if (!MouseOn || !HasData() || !PointToValue(x, y).inside) return;
  pressed_ = true;
  dragged_ = false;
  press_ = last_ = {x, y};
}

void TColorPlot::MouseMove(int x, int y) {
  if (!pressed_) return;
  last_ = {x, y};
  dragged_ = dragged_ || last_ != press_;
}

bool TColorPlot::MouseUp(int x, int y, bool right, bool shift) {
  if (!pressed_) return false;
  pressed_ = false;
  // A drag along one axis only is handled as a click where it ends.
  if (dragged_ && x != press_.x && y != press_.y) {
    const TPoint2 a = PointToValue(press_.x, press_.y), b = PointToValue(x, y);
    const double x1 = std::clamp(std::min(a.x, b.x), xmin_, xmax_), x2 = std::clamp(std::max(a.x, b.x), xmin_, xmax_);
    const double y1 = std::clamp(std::min(a.y, b.y), ymin_, ymax_), y2 = std::clamp(std::max(a.y, b.y), ymin_, ymax_);
    // Zoom is range over band size, the band clipped to the range: for 0 to 10 and a band from 2
    // to 4, zx is 5 around 3; a band without extent gets kMaxZoom.
    const double zx = x2 > x1 ? (xmax_ - xmin_) / (x2 - x1) : kMaxZoom;
    const double zy = y2 > y1 ? (ymax_ - ymin_) / (y2 - y1) : kMaxZoom;
    return SetZoom(zx, zy, (x1 + x2) / 2, (y1 + y2) / 2);
  }
  const TPoint2 p = PointToValue(x, y);
  if (!p.inside) return false;
  if (shift && !right) return SetZoom(zx_, zy_, p.x, p.y);
  // Right click halves both zooms and left click doubles them, around the clicked point.
  return right ? SetZoom(zx_ / 2, zy_ / 2, p.x, p.y) : SetZoom(zx_ * 2, zy_ * 2, p.x, p.y);
}

std::optional<TRect> TColorPlot::Band() const {
  if (!pressed_ || !dragged_) return std::nullopt;
  return TRect{std::min(press_.x, last_.x), std::min(press_.y, last_.y), std::max(press_.x, last_.x),
               std::max(press_.y, last_.y)};
}

// Bilinear, with positions kept on the grid: nothing is read past its last
// column or row.
double TColorPlot::Interpolate(double c, double r) const {
  c = std::clamp(c, 0.0, static_cast<double>(n_ - 1));
  r = std::clamp(r, 0.0, static_cast<double>(m_ - 1));
  // i and j stop one short of the last column and row: with 5 columns, c = 4 gives i = 3 and fx =
  // 1.
  const int i = std::min(static_cast<int>(c), n_ - 2), j = std::min(static_cast<int>(r), m_ - 2);
  const double fx = c - i, fy = r - j;
  const double top = Value(i, j) + (Value(i + 1, j) - Value(i, j)) * fx;
  const double bottom = Value(i, j + 1) + (Value(i + 1, j + 1) - Value(i, j + 1)) * fx;
  return top + (bottom - top) * fy;
}

std::vector<std::uint8_t> TColorPlot::Render() const {
  const TRect area = PlotArea();
  const int w = static_cast<int>(area.Width()), h = static_cast<int>(area.Height());
  std::vector<std::uint8_t> levels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), kNoData);
  if (!HasData() || w <= 0 || h <= 0) return levels;
  const auto [lo, hi] = std::minmax_element(values_.begin(), values_.end());
  // Flat data gets vmax = vmin + 0.01, so level never divides by zero.
  const double vmin = *lo, vmax = *hi > *lo ? *hi : *lo + 0.01;
  const auto level = [&](double v) {
    return static_cast<std::uint8_t>(std::clamp(Round((v - vmin) * 63 / (vmax - vmin)), 0, 63));
  };
  const double c0 = GridX(xFrom_), r0 = GridY(yTop_);
  // Pixels per grid step: 96 pixels at zoom 1 over 5 columns give 24.
  const double sx = w * zx_ / (n_ - 1), sy = h * zy_ / (m_ - 1);
  const auto at = [&](int px, int py) -> std::uint8_t& {
    return levels[static_cast<std::size_t>(py) * static_cast<std::size_t>(w) + static_cast<std::size_t>(px)];
  };
  switch (TypeImage) {
    case TPlotType::Flat: {
      const int rFirst = std::max(0, Round(GridY(yTop_))), rLast = std::min(m_ - 1, Round(GridY(yBottom_)));
      const int qFirst = std::max(0, Round(GridX(xFrom_))), qLast = std::min(n_ - 1, Round(GridX(xTo_)));
      for (int r = rFirst; r <= rLast; ++r)
        for (int q = qFirst; q <= qLast; ++q) {
          const std::uint8_t v = level(Value(q, r));
          // A cell covers half a step on each side of its point: with c0 at 0 and 24 pixels a
          // step, column 0 covers pixels 0 to 11 and column 1 pixels 12 to 35.
          const int x1 = std::max(0, Round((q - 0.5 - c0) * sx)), x2 = std::min(w, Round((q + 0.5 - c0) * sx));
          const int y1 = std::max(0, Round((r - 0.5 - r0) * sy)), y2 = std::min(h, Round((r + 0.5 - r0) * sy));
          for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) at(x, y) = v;
        }
      break;
    }
    case TPlotType::Interp:
      for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) at(px, py) = level(Interpolate(c0 + px / sx, r0 + py / sy));
      break;
    case TPlotType::Contour: {
      const int lines = contourLines_;
      std::vector<std::uint8_t> color(static_cast<std::size_t>(lines));
      // Line colours spread over the levels: 3 lines give 0, 32 and 63; a single line gets 32.
      for (int k = 0; k < lines; ++k)
        color[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(lines == 1 ? 32 : Round(k * 63.0 / (lines - 1)));
      const double low = vmin - 0.01 * (vmax - vmin), high = vmax + 0.01 * (vmax - vmin);
      // Padded by 1% each side and cut into lines + 1 steps, the lines lie at low + k * step for k
      // from 1 to lines.
      const double step = (high - low) / (lines + 1);
      // One interpolated row is kept: the row below becomes the next row.
      std::vector<double> row(static_cast<std::size_t>(w) + 1), below(static_cast<std::size_t>(w) + 1);
      const auto fill = [&](std::vector<double>& out, int py) {
        for (int px = 0; px <= w; ++px) out[static_cast<std::size_t>(px)] = Interpolate(c0 + px / sx, r0 + py / sy);
      };
      fill(row, 0);
      for (int py = 0; py < h; ++py) {
        fill(below, py + 1);
        for (int px = 0; px < w; ++px) {
          const double v[4] = {row[static_cast<std::size_t>(px)], row[static_cast<std::size_t>(px) + 1],
                               below[static_cast<std::size_t>(px)], below[static_cast<std::size_t>(px) + 1]};
          const double a = *std::min_element(v, v + 4), b = *std::max_element(v, v + 4);
          const int kb = static_cast<int>(std::trunc((b - low) / step));
          const int ka = static_cast<int>(std::ceil((a - low) / step));
          // kb is the highest step at or below the corners' maximum and ka the lowest at or above
          // their minimum; kb < ka means no line crosses the pixel.
          at(px, py) = kb < ka ? kNoData : color[static_cast<std::size_t>(std::clamp(kb - 1, 0, lines - 1))];
        }
        row.swap(below);
      }
      break;
    }
  }
  return levels;
}

void TColorPlot::PaintTo(TCanvas& canvas, int x, int y) const {
  // Brush, pen and font are put back at the end, leaving the caller's canvas as it was.
  const TBrush brush = canvas.Brush;
  const TPen pen = canvas.Pen;
  const TFont font = canvas.Font;
  canvas.Brush.SetColor(ColorFon);
  canvas.Brush.SetStyle(bsSolid);
  canvas.FillRect(TRect{x, y, x + Width, y + Height});
  const TRect a = PlotArea();
  const int w = static_cast<int>(a.Width()), h = static_cast<int>(a.Height());
  if (w > 0 && h > 0) {
    TBitmap plot(w, h);
    const std::vector<std::uint8_t> levels = Render();
    for (int py = 0; py < h; ++py) {
      std::uint8_t* row = plot.ScanLine(py);
      for (int px = 0; px < w; ++px, row += 3) {
        // Rows take blue, green, red, three bytes a pixel.
        const TColor c = ColorToRGB(colors_[levels[static_cast<std::size_t>(py) * w + px]]);
        row[0] = GetBValue(c);
        row[1] = GetGValue(c);
        row[2] = GetRValue(c);
      }
    }
    canvas.Draw(x + static_cast<int>(a.Left), y + static_cast<int>(a.Top), plot);
    if (HasData() && DrawFacet) {
      canvas.Pen.Color = ColorGrid;
      canvas.Pen.Width = 1;
      canvas.Pen.Style = psSolid;
      canvas.Pen.Mode = pmCopy;
      const double c0 = GridX(xFrom_), r0 = GridY(yTop_);
      // Grid lines fall on each whole column and row inside the view.
      const double scaleX = (w - 1) * zx_ / (n_ - 1), scaleY = (h - 1) * zy_ / (m_ - 1);
      for (int q = static_cast<int>(std::ceil(c0)); q <= static_cast<int>(std::floor(GridX(xTo_))); ++q) {
        const int gx = x + Round((q - c0) * scaleX) + 2;
        canvas.MoveTo(gx, y + static_cast<int>(a.Top));
        canvas.LineTo(gx, y + static_cast<int>(a.Bottom));
      }
      for (int r = static_cast<int>(std::ceil(r0)); r <= static_cast<int>(std::floor(GridY(yBottom_))); ++r) {
        const int gy = y + Round((r - r0) * scaleY) + static_cast<int>(a.Top);
        canvas.MoveTo(x + static_cast<int>(a.Left), gy);
        canvas.LineTo(x + static_cast<int>(a.Right), gy);
      }
    }
  }
  if (TitleShown()) {
    const int t = std::abs(Round(TitleFont.PixelHeight() * 0.5));
    TRect box{x + 2, y + t, x + Width - 2, y + t + TitleRows()};
    canvas.Font = TitleFont;
    canvas.Brush.SetStyle(bsClear);
    canvas.TextBox(box, TitleText, tfWordBreak);
  }
  canvas.Brush = brush;
  canvas.Pen = pen;
  canvas.Font = font;
}

}  // namespace kroma
