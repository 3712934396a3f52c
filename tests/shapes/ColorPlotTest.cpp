// The colour plot: levels of flat, smooth and contour renders (edges of the
// grid, equal values, a single contour line), the view's zoom by clicks and
// rectangles and its limits, the title's place, and the colour maps.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Bitmap.h"
#include "shapes/ColorPlot.h"

namespace kroma {
namespace {

void FillGrid(TColorPlot& p, int n, int m, double (*f)(int, int)) {
  p.SetDataSize(n, m, 0, n - 1.0, 0, m - 1.0);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < m; ++j) p.SetValue(i, j, f(i, j));
}

TEST(ColorPlot, RendersEveryTypeWithinTheGrid) {
  TColorPlot p;
  p.TitleVisible = false;
  const std::vector<std::uint8_t> empty = p.Render();
  EXPECT_TRUE(std::all_of(empty.begin(), empty.end(), [](int v) { return v == 64; }));  // no data
  FillGrid(p, 7, 5, [](int i, int j) { return static_cast<double>(i * 10 + j); });
  for (TPlotType type : {TPlotType::Flat, TPlotType::Interp, TPlotType::Contour}) {
    p.TypeImage = type;
    for (int zoom : {1, 4}) {
      p.SetZoom(zoom, zoom, 6, 4);
      const std::vector<std::uint8_t> levels = p.Render();
      ASSERT_EQ(levels.size(), 252u * 252u);
      EXPECT_TRUE(std::all_of(levels.begin(), levels.end(), [](int v) { return v <= 64; }));
    }
  }
  // Smooth at zoom 1: the top-left pixel is the top-left value's level, the
  // bottom-right the largest.
  p.ZoomOut();
  p.TypeImage = TPlotType::Interp;
  const std::vector<std::uint8_t> smooth = p.Render();
  EXPECT_EQ(smooth.front(), 4);  // the top-left is column 0 of the top row: value 4 of 0 .. 64
  EXPECT_NEAR(smooth.back(), 59, 1);  // the bottom-right: value 60

  // Equal values: every level 0; a single contour line takes entry 32.
  FillGrid(p, 3, 3, [](int, int) { return 5.0; });
  const std::vector<std::uint8_t> flat = p.Render();
  EXPECT_TRUE(std::all_of(flat.begin(), flat.end(), [](int v) { return v == 0; }));
  FillGrid(p, 3, 3, [](int i, int) { return static_cast<double>(i); });
  p.TypeImage = TPlotType::Contour;
  p.SetContourLines(0);
  EXPECT_EQ(p.ContourLines(), 1);
  const std::vector<std::uint8_t> contour = p.Render();
  EXPECT_NE(std::find(contour.begin(), contour.end(), 32), contour.end());
  EXPECT_TRUE(std::all_of(contour.begin(), contour.end(), [](int v) { return v == 32 || v == 64; }));
}

TEST(ColorPlot, ZoomAndTheView) {
  TColorPlot p;
  p.TitleVisible = false;
  p.SetDataSize(5, 5, 5, 5, -2, 2);  // an empty x range is widened
  EXPECT_DOUBLE_EQ(p.XMin(), 5);
  EXPECT_DOUBLE_EQ(p.XMax(), 5.05);
  // A click at the centre doubles the zoom: the middle half shows.
  const TRect a = p.PlotArea();
  const int cx = static_cast<int>(a.Left + a.Width() / 2), cy = static_cast<int>(a.Top + a.Height() / 2);
  p.MouseDown(cx, cy);
  EXPECT_TRUE(p.MouseUp(cx, cy, false, false));
  EXPECT_EQ(p.ZoomX(), 2);
  EXPECT_NEAR(p.PointToValue(static_cast<int>(a.Left), cy).x, 5.0125, 1e-3);
  for (int i = 0; i < 40; ++i) {
    p.MouseDown(cx, cy);
    p.MouseUp(cx, cy, false, false);
  }
  EXPECT_EQ(p.ZoomX(), 1000000);
  p.MouseDown(cx, cy);
  p.MouseUp(cx, cy, false, false);
  EXPECT_EQ(p.ZoomX(), 1000000);  // clamped
  p.ZoomOut();
  // A dragged rectangle fills the view.
  p.MouseDown(static_cast<int>(a.Left), static_cast<int>(a.Top));
  p.MouseMove(cx, cy);
  ASSERT_TRUE(p.Band());
  EXPECT_TRUE(p.MouseUp(cx, cy, false, false));
  EXPECT_NEAR(p.ZoomX(), 2, 0.05);
  EXPECT_FALSE(p.Band());
  // The right button halves the zoom.
  p.MouseDown(cx, cy);
  p.MouseUp(cx, cy, true, false);
  EXPECT_NEAR(p.ZoomX(), 1, 0.03);
}

TEST(ColorPlot, TitleAndColours) {
  TColorPlot p;
  p.Width = 300;
  p.Height = 200;
  EXPECT_TRUE(p.TitleShown());
  EXPECT_GT(p.PlotArea().Top, 20);
  p.Width = 64;
  p.Height = 20;  // too low for the title and a plot under it
  EXPECT_FALSE(p.TitleShown());
  EXPECT_EQ(p.PlotArea(), (TRect{2, 2, 62, 18}));
  TBitmap b(64, 20);
  p.PaintTo(b.Canvas(), 0, 0);
  EXPECT_EQ(b.GetPixel(0, 0), clWhite);

  p.SetColorMap(TPlotColorMap::Spectr);
  EXPECT_EQ(p.Colors()[0], RGB(0, 0, 143));
  EXPECT_EQ(p.Colors()[63], RGB(143, 0, 0));
  p.SetColorMinValue(clBlack);
  p.SetColorMaxValue(clWhite);
  p.SetColorMap(TPlotColorMap::Line);
  EXPECT_EQ(p.Colors()[0], clBlack);
  EXPECT_EQ(p.Colors()[63], clWhite);
  EXPECT_EQ(p.Colors()[32], RGB(130, 130, 130));  // round(32 * 255 / 63) = 129.5 -> 130
}

}  // namespace
}  // namespace kroma
