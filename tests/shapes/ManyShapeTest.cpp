// The many-shape and gradient-text drawings on plain bitmaps.
#include <gtest/gtest.h>

#include "core/Bitmap.h"
#include "core/Canvas.h"
#include "shapes/GradText.h"
#include "shapes/ManyShape.h"

namespace kroma {
namespace {

TEST(ManyShape, LayoutAndRangeRules) {
  TManyShape circle;
  circle.Width = 60;
  circle.Height = 40;
  circle.SetShape(TGPShapeType::gstCircle);
  circle.Layout();
  EXPECT_EQ(circle.Width, 40);  // a square kind lower than wide
  circle.Width = 60;
  circle.Aligned = true;
  circle.Layout();
  EXPECT_EQ(circle.Shape(), TGPShapeType::gstEllipse);  // aligned: its free kind
  EXPECT_EQ(circle.Width, 60);

  TManyShape s;
  s.Width = s.Height = 40;
  EXPECT_FALSE(s.SetShadowDepth(30));  // over half the size
  EXPECT_TRUE(s.SetShadowDepth(20));
  EXPECT_EQ(s.ShadowDepth(), 20);
  for (int bad : {2, 101}) EXPECT_FALSE(s.SetVectors(bad));
  EXPECT_FALSE(s.SetInVectorPercent(101));
  EXPECT_FALSE(s.SetStartingAngle(360));
  s.SetVectors(4);
  s.SetInVectorPercent(0);
  s.SetShape(TGPShapeType::gstStar);  // a star gets a star's vertices
  EXPECT_EQ((std::array{s.Vectors(), s.InVectorPercent(), s.StartingAngle()}), (std::array{10, 50, 90}));
}

TEST(ManyShape, RectanglesOfFigureAndShadow) {
  struct Case {
    TShadowOrient orient;
    TGPShapeType shape;
    TRect figure, shadow;
  } cases[] = {
      {TShadowOrient::soNone, TGPShapeType::gstRectangle, {0, 0, 40, 40}, {}},
      {TShadowOrient::soLowerRight, TGPShapeType::gstRectangle, {0, 0, 35, 35}, {5, 5, 40, 40}},
      {TShadowOrient::soUpperLeft, TGPShapeType::gstRectangle, {5, 5, 40, 40}, {0, 0, 35, 35}},
      {TShadowOrient::soLowerRight, TGPShapeType::gstDiamond, {0, 0, 35, 40}, {5, 0, 40, 40}},  // sideways only
      {TShadowOrient::soLowerLeft, TGPShapeType::gstDiamond, {5, 0, 40, 40}, {0, 0, 35, 40}},
  };
  for (const Case& c : cases) {
    TManyShape s;
    s.Width = s.Height = 40;
    s.SetShape(c.shape);
    s.SetShadowOrient(c.orient);
    const TManyShapeRects r = ManyShapeRects(s);
    EXPECT_EQ(r.Figure, c.figure) << ShadowOrientName(c.orient);
    EXPECT_EQ(r.Shadow, c.shadow) << ShadowOrientName(c.orient);
  }
}

TEST(ManyShape, TheTenVertexStarPointsUp) {
  TManyShape star;
  star.Width = star.Height = 100;
  star.SetShape(TGPShapeType::gstStar);
  const std::vector<TPoint> p = ManyShapeVectorPoints(star, {0, 0, 100, 100});
  ASSERT_EQ(p.size(), 10u);
  EXPECT_EQ(p[0], (TPoint{50, 4}));  // radius 50 - 4 = 46 straight up from (50, 50)
  EXPECT_EQ(p[1], (TPoint{50 + 14, 50 - 19}));  // an inner vertex at half the radius, 36 degrees on
}

TEST(ManyShape, StippleAndsItsColourIntoEveryOtherPixel) {
  TBitmap b(8, 4);
  b.Fill(RGB(0xF0, 0x0F, 0xCC));
  Stipple(b, b.BoundsRect(), std::nullopt, RGB(0x3C, 0xFF, 0x0F), false);  // 25 %
  EXPECT_EQ(b.GetPixel(0, 0), RGB(0x30, 0x0F, 0x0C));  // set bit: AND
  EXPECT_EQ(b.GetPixel(1, 0), RGB(0xF0, 0x0F, 0xCC));
  EXPECT_EQ(b.GetPixel(0, 1), RGB(0xF0, 0x0F, 0xCC));  // odd rows untouched at 25 %
  Stipple(b, b.BoundsRect(), std::nullopt, clBlack, true);  // 50 %: a checkerboard
  EXPECT_EQ(b.GetPixel(1, 1), clBlack);
  EXPECT_EQ(b.GetPixel(0, 1), RGB(0xF0, 0x0F, 0xCC));
  // Only inside the region.
  TBitmap c(8, 8);
  Stipple(c, c.BoundsRect(), TRegion::Rect({0, 0, 4, 8}), clBlack, true);
  EXPECT_EQ(c.GetPixel(6, 0), clWhite);
  EXPECT_EQ(c.GetPixel(2, 0), clBlack);
}

TEST(ManyShape, ShadowAndSurfacesOnTheCanvas) {
  TManyShape s;
  s.Width = s.Height = 40;
  s.SetShadowOrient(TShadowOrient::soLowerRight);
  s.ShadowColor = clGray;
  s.BackColor = clYellow;
  TBitmap b(40, 40);
  PaintManyShape(b.Canvas(), s, {0, 0});
  EXPECT_EQ(b.GetPixel(20, 20), clYellow);  // the figure (0, 0, 35, 35)
  EXPECT_EQ(b.GetPixel(38, 38), clGray);    // the shadow beyond it
  EXPECT_EQ(b.GetPixel(38, 2), clWhite);
  s.SurfaceType = TSurfaceType::stGradientFill;
  s.GradientToColor = clBlue;
  s.SetShadowOrient(TShadowOrient::soNone);
  TBitmap g(40, 40);
  PaintManyShape(g.Canvas(), s, {0, 0});
  // gdUp: from the back colour at the top to the other at the bottom, row by row.
  int lastBlue = -1;
  for (int y = 1; y < 34; ++y) {
    const int blue = GetBValue(g.GetPixel(20, y));
    EXPECT_GE(blue, lastBlue) << y;
    lastBlue = blue;
  }
  EXPECT_LT(GetBValue(g.GetPixel(20, 1)), 40);
  EXPECT_GT(GetBValue(g.GetPixel(20, 38)), 215);
  EXPECT_EQ(g.GetPixel(0, 20), clBlack);  // the outline over the fill
}

TEST(GradText, LettersOnlyInTheGradient) {
  TGradText t;
  t.Lines = {"A", "B"};
  t.GradientStyle = TGradientStyle::gsVertCenter;
  t.BeginColor = clBlack;
  t.EndColor = clWhite;
  t.Width = 200;
  t.Layout();
  EXPECT_LT(t.Width, 60);  // the gadget takes the text's size
  EXPECT_GT(t.Height, 40);  // two lines
  const TBitmap colors = GradTextColors(t);
  EXPECT_EQ(colors.GetPixel(0, 0), clBlack);                  // darkest at the outer edges
  EXPECT_EQ(colors.GetPixel(0, colors.Height() - 1), clBlack);
  TBitmap b(t.Width, t.Height);
  b.Fill(clLime);
  PaintGradText(b.Canvas(), t, {0, 0});
  int letters = 0, other = 0;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) {
      const TColor p = b.GetPixel(x, y);
      if (p == clLime) continue;
      ++letters;
      other += p != colors.GetPixel(x, y);  // every letter pixel has the layer's colour
    }
  EXPECT_GT(letters, 20);
  EXPECT_EQ(other, 0);
  // A one-character text; a text under 2 pixels high is all begin colour.
  TGradText one;
  one.Lines = {"x"};
  one.Layout();
  EXPECT_GE(one.Width, 1);
  one.Height = 1;
  one.GradientStyle = TGradientStyle::gsVertCenter;
  EXPECT_EQ(GradTextColors(one).GetPixel(0, 0), one.BeginColor);
}

}  // namespace
}  // namespace kroma
