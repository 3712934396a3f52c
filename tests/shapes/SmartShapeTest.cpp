// The smart shape drawn on plain bitmaps: the drawing box, figures against
// the primitives they are made of, gradient bands, the user figure string,
// captions and scale.
#include <gtest/gtest.h>

#include <string>

#include "core/Bitmap.h"
#include "core/Canvas.h"
#include "shapes/SmartShape.h"

namespace kroma {
namespace {

using K = TkelShapeType;
using D = TkelFillDirection;

// Pixels of two bitmaps, first difference named.
::testing::AssertionResult Same(const TBitmap& a, const TBitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return ::testing::AssertionFailure() << "sizes differ";
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.GetPixel(x, y) != b.GetPixel(x, y))
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") differs";
  return ::testing::AssertionSuccess();
}

TSmartShape Shape(K kind, int w, int h) {
  TSmartShape s;
  s.Width = w;
  s.Height = h;
  s.Shape = kind;
  return s;
}

// The shape painted on grey at a scale, next to the expected primitive
// drawn by hand with the same pen and brush.
TBitmap Painted(const TSmartShape& s, double scale, int size) {
  TBitmap b(size, size);
  b.Fill(clGray);
  PaintSmartShape(b.Canvas(), s, {.ScaleX = scale, .ScaleY = scale}, false);
  return b;
}

TBitmap Expected(int size, const std::function<void(TCanvas&)>& draw) {
  TBitmap b(size, size);
  b.Fill(clGray);
  b.Canvas().Brush.SetColor(clWhite);
  draw(b.Canvas());
  return b;
}

TEST(SmartShape, DrawingBoxFollowsPenAndSquaresTheSquareKinds) {
  struct Case {
    K kind;
    int w, h, pen;
    double scale;
    TDrawBox box;  // X, Y, W, H, M, R, B
  } cases[] = {
      {K::kstRectangle, 100, 60, 0, 1, {0, 0, 100, 60, 60, 99, 59}},
      {K::kstRectangle, 100, 60, 1, 1, {0, 0, 100, 60, 60, 99, 59}},
      {K::kstRectangle, 100, 60, 3, 1, {1, 1, 98, 58, 58, 98, 58}},
      {K::kstCircle, 100, 60, 1, 1, {20, 0, 60, 60, 60, 79, 59}},
      {K::kstSquare, 100, 60, 1, 2, {40, 0, 120, 120, 120, 158, 118}},
  };
  for (const Case& c : cases) {
    const TDrawBox b = MakeDrawBox(c.kind, c.w, c.h, c.pen, c.scale, c.scale, 0, 0);
    EXPECT_EQ((std::array{b.X, b.Y, b.W, b.H, b.M, b.R, b.B}),
              (std::array{c.box.X, c.box.Y, c.box.W, c.box.H, c.box.M, c.box.R, c.box.B}))
        << ShapeTypeName(c.kind) << " pen " << c.pen << " scale " << c.scale;
  }
}

TEST(SmartShape, FiguresAtScaleOneAndTwoAreTheirPrimitives) {
  struct Case {
    K kind;
    int w, h;
    double scale;
    std::function<void(TCanvas&)> draw;
  } cases[] = {
      {K::kstSquare, 100, 60, 1, [](TCanvas& c) { c.Rectangle(20, 0, 80, 60); }},
      {K::kstSquare, 100, 60, 2, [](TCanvas& c) { c.Rectangle(40, 0, 160, 120); }},
      {K::kstRoundRect, 100, 60, 1, [](TCanvas& c) { c.RoundRect(0, 0, 100, 60, 15, 15); }},
      {K::kstRoundRect, 100, 60, 2, [](TCanvas& c) { c.RoundRect(0, 0, 200, 120, 30, 30); }},
      {K::kstCircle, 100, 60, 1, [](TCanvas& c) { c.Ellipse(20, 0, 80, 60); }},
      {K::kstCircle, 100, 60, 2, [](TCanvas& c) { c.Ellipse(40, 0, 160, 120); }},
      {K::kstHBar, 100, 60, 1,
       [](TCanvas& c) {
         const TPoint p[] = {{0, 0},   {25, 0},  {25, 15}, {74, 15}, {74, 0},  {99, 0},
                             {99, 59}, {74, 59}, {74, 44}, {25, 44}, {25, 59}, {0, 59}};
         c.Polygon(p);
       }},
      {K::kstHBar, 100, 60, 2,
       [](TCanvas& c) {
         // W 200, H 120: R = 198, B = 118, w4 = 50, h4 = 30.
         const TPoint p[] = {{0, 0},     {50, 0},    {50, 30},  {148, 30}, {148, 0}, {198, 0},
                             {198, 118}, {148, 118}, {148, 88}, {50, 88},  {50, 118}, {0, 118}};
         c.Polygon(p);
       }},
      {K::kstLBarUpRight, 100, 40, 1,
       [](TCanvas& c) {
         const TPoint p[] = {{0, 0}, {99, 0}, {99, 39}, {89, 39}, {89, 10}, {0, 10}};  // upright 10 thick (h4)
         c.Polygon(p);
       }},
      {K::kstLBarUpLeft, 100, 40, 1,
       [](TCanvas& c) {
         const TPoint p[] = {{0, 0}, {99, 0}, {99, 10}, {25, 10}, {25, 39}, {0, 39}};  // upright 25 thick (w4)
         c.Polygon(p);
       }},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(Same(Painted(Shape(c.kind, c.w, c.h), c.scale, 240), Expected(240, c.draw)))
        << ShapeTypeName(c.kind) << " at scale " << c.scale;
}

TEST(SmartShape, EveryKindDrawsInsideItsBoxWithAndWithoutGradient) {
  for (int k = 0; k < kShapeTypeCount; ++k) {
    for (bool gradient : {false, true}) {
      TSmartShape s = Shape(static_cast<K>(k), 90, 70);
      s.Gradient = gradient;
      s.Brush.SetColor(clYellow);
      s.GradientColor = clBlue;
      s.FillDirection = static_cast<D>(k % kFillDirectionCount);
      TBitmap b(120, 100);
      b.Fill(clGray);
      PaintSmartShape(b.Canvas(), s, {.OffsetX = 10, .OffsetY = 10}, false);
      int inside = 0;
      for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 120; ++x) {
          const bool changed = b.GetPixel(x, y) != clGray;
          if (x < 10 || y < 10 || x >= 100 || y >= 80) {
            ASSERT_FALSE(changed) << ShapeTypeName(s.Shape) << " at (" << x << ", " << y << ")";
          }
          inside += changed;
        }
      EXPECT_GT(inside, 300) << ShapeTypeName(s.Shape);
    }
  }
}

TEST(SmartShape, GradientStaysInsideTheOutline) {
  // The torus's hole and everything outside the ring keep the ground.
  TSmartShape s = Shape(K::kstTorus, 100, 100);
  s.Gradient = true;
  s.FillDirection = D::kgdRectOut;
  s.Brush.SetColor(clRed);
  s.GradientColor = clLime;
  const TBitmap b = Painted(s, 1, 100);
  EXPECT_EQ(b.GetPixel(50, 50), clGray);  // the hole
  EXPECT_EQ(b.GetPixel(2, 2), clGray);    // outside the outer ellipse
  EXPECT_NE(b.GetPixel(50, 12), clGray);  // the ring
  EXPECT_EQ(b.GetPixel(50, 0), clBlack);  // the outline drawn over the fill
}

TEST(SmartShape, GradientBandsFirstAndLastOfEveryDirection) {
  // Colour index of the first and last band, and how many there are.
  for (int d = 0; d < kFillDirectionCount; ++d) {
    const auto dir = static_cast<D>(d);
    const std::vector<TGradientBand> bands = GradientBands(dir, 100, 60);
    ASSERT_FALSE(bands.empty()) << FillDirectionName(dir);
    const bool centred = dir == D::kgdHorizCenter || dir == D::kgdVertCenter;
    const int last = centred ? (dir == D::kgdHorizCenter ? 50 : 30) : dir == D::kgdNWSE || dir == D::kgdNESW ||
                                                                               dir == D::kgdSENW || dir == D::kgdSWNE
                                                                           ? 254
                                                                           : 255;
    EXPECT_EQ(bands.front().Index, 0) << FillDirectionName(dir);
    EXPECT_EQ(bands.back().Index, last) << FillDirectionName(dir);
    EXPECT_EQ(bands.back().Count, centred ? last : 255) << FillDirectionName(dir);
  }
  EXPECT_EQ(GradientBands(D::kgdNWSE, 100, 60).size(), 255u);
  EXPECT_EQ(GradientBands(D::kgdUp, 100, 60).size(), 256u);
  // Rounded rectangles and ellipses take turns in runs of ten.
  const std::vector<TGradientBand> modulo = GradientBands(D::kgdRCModulo, 100, 60);
  for (const TGradientBand& b : modulo)
    EXPECT_EQ(b.kind, (b.Index / 10) % 2 == 0 ? TGradientBand::RoundRect : TGradientBand::Ellipse) << b.Index;
  EXPECT_EQ(modulo[0].CornerW, 0);
  const std::vector<TGradientBand> mix = GradientBands(D::kgdRCMix, 100, 60);
  EXPECT_EQ(mix[62].kind, TGradientBand::RoundRect);
  EXPECT_EQ(mix[63].kind, TGradientBand::Ellipse);
}

TEST(SmartShape, GradientColoursRunFromStartToEnd) {
  // At 256 x 256 the straight bands are one pixel each: band i is colour i.
  struct Case {
    D dir;
    TPoint first, last;  // a pixel of the first band and one of the last
    TColor firstColor, lastColor;
  } cases[] = {
      {D::kgdUp, {100, 0}, {100, 255}, clBlack, clWhite},
      {D::kgdDown, {100, 0}, {100, 255}, clWhite, clBlack},  // the gradient colour starts
      {D::kgdLeft, {0, 100}, {255, 100}, clBlack, clWhite},
      {D::kgdRight, {0, 100}, {255, 100}, clWhite, clBlack},
      {D::kgdHorizCenter, {0, 100}, {128, 100}, clBlack, clWhite},  // 128 bands from each side
      {D::kgdVertCenter, {100, 255}, {100, 128}, clBlack, clWhite},
  };
  for (const Case& c : cases) {
    TSmartShape s = Shape(K::kstRectangle, 256, 256);
    s.Pen.Style = psClear;
    s.Gradient = true;
    s.FillDirection = c.dir;
    s.Brush.SetColor(clBlack);
    s.GradientColor = clWhite;
    const TBitmap b = Painted(s, 1, 256);
    EXPECT_EQ(b.GetPixel(c.first.x, c.first.y), c.firstColor) << FillDirectionName(c.dir);
    EXPECT_EQ(b.GetPixel(c.last.x, c.last.y), c.lastColor) << FillDirectionName(c.dir);
  }
  // Band 100 of kgdUp, in the middle: MulDiv rounds 100 * 255 / 255 exactly.
  TSmartShape up = Shape(K::kstRectangle, 256, 256);
  up.Pen.Style = psClear;
  up.Gradient = true;
  up.Brush.SetColor(clBlack);
  up.GradientColor = clWhite;
  EXPECT_EQ(Painted(up, 1, 256).GetPixel(30, 100), RGB(100, 100, 100));
  EXPECT_EQ(GradientColorAt(RGB(10, 20, 30), RGB(250, 0, 30), 128, 255), RGB(10 + 120, 20 - 10, 30));
  // A centred gradient one pixel wide has one band: the start colour.
  TSmartShape thin = Shape(K::kstRectangle, 1, 60);
  thin.Pen.Style = psClear;
  thin.Gradient = true;
  thin.FillDirection = D::kgdHorizCenter;
  thin.Brush.SetColor(RGB(9, 8, 7));
  EXPECT_EQ(Painted(thin, 1, 10).GetPixel(0, 5), RGB(9, 8, 7));
}

TEST(SmartShape, UserVectorStrings) {
  struct Case {
    const char* text;
    bool taken;
    std::size_t vertices;
  } cases[] = {
      {"tri=0,1,0.5,0,1,1", true, 3},
      {"tri=0,1,0.5", false, 0},          // odd count
      {"tri 0,1,0.5,0,1,1", false, 0},    // no '='
      {"tri=", false, 0},                 // empty list
      {"q=0,,1,1", false, 0},             // an empty item
      {"q=0,nan,1,1", false, 0},
      {"q=0,inf,1,1", false, 0},
      {"q=0,1e300,1,1", false, 0},        // does not round into an int
      {"q=0,1,0x2,1", false, 0},
      {"q=0 1 \"0.5\" 0.25", true, 2},    // blanks separate, quotes hold
      {"a=b=0,1,1,1", false, 0},          // the list starts after the first '='
  };
  for (const Case& c : cases) {
    TSmartShape s;
    EXPECT_EQ(s.SetUserVectorString(c.text), c.taken) << c.text;
    if (c.taken) {
      EXPECT_EQ(s.UserVectorString(), c.text);
      EXPECT_EQ(s.UserPoints().size(), c.vertices) << c.text;
    } else {
      EXPECT_EQ(s.UserVectorString(), "usrRectangle=0,0,1,0,1,1,0,1") << c.text;
      EXPECT_EQ(s.UserPoints().size(), 4u) << c.text;
    }
  }
  std::string fifty = "p=", fiftyOne;
  for (int i = 0; i < 50; ++i) fifty += std::string(i ? "," : "") + "0,1";
  fiftyOne = fifty + ",1,1";
  TSmartShape s;
  EXPECT_TRUE(s.SetUserVectorString(fifty));
  EXPECT_FALSE(s.SetUserVectorString(fiftyOne));
  EXPECT_EQ(s.UserPoints().size(), 50u);
}

TEST(SmartShape, UserFigureIsAPolygonOrAnOpenLine) {
  TSmartShape s = Shape(K::kstUser, 101, 101);
  ASSERT_TRUE(s.SetUserVectorString("tri=0,1,0.5,0,1,1"));
  EXPECT_TRUE(Same(Painted(s, 1, 110), Expected(110, [](TCanvas& c) {
    const TPoint p[] = {{0, 100}, {50, 0}, {100, 100}};
    c.Polygon(p);
  })));
  s.PolyLineMode = true;
  s.Gradient = true;  // an open line takes no gradient
  EXPECT_TRUE(Same(Painted(s, 1, 110), Expected(110, [](TCanvas& c) {
    const TPoint p[] = {{0, 100}, {50, 0}, {100, 100}};
    c.Polyline(p);
  })));
}

TEST(SmartShape, CaptionAndMarkerAndTheCanvasLeftAsItWas) {
  TSmartShape s = Shape(K::kstRectangle, 100, 60);
  s.Caption = "Hi";
  s.Font.Color = clRed;
  s.Selected = true;
  TBitmap b(100, 60);
  TCanvas& c = b.Canvas();
  c.Pen.Color = clLime;
  c.Brush.SetColor(clBlue);
  PaintSmartShape(c, s, {}, false);
  EXPECT_EQ(c.Pen.Color, clLime);
  EXPECT_EQ(c.Brush.Color(), clBlue);
  int red = 0;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 100; ++x) {
      const TColor p = b.GetPixel(x, y);
      red += p == clRed;
      // Without anti-aliasing the caption has no blend of red and white.
      EXPECT_TRUE(p == clRed || p == clWhite || p == clBlack) << x << "," << y;
    }
  EXPECT_GT(red, 10);
  EXPECT_EQ(b.GetPixel(50, 30), clWhite);  // no marker off screen
  PaintSmartShape(c, s, {}, true);
  EXPECT_EQ(b.GetPixel(50, 30), clRed);  // the marker on screen: red inside a black frame
  EXPECT_EQ(b.GetPixel(46, 30), clBlack);
}

TEST(SmartShape, ScaleTwoDoublesTheCaptionAndScaleOneComesBack) {
  TSmartShape s = Shape(K::kstRectangle, 100, 60);
  s.Caption = "Ab";
  auto captionHeight = [&](double scale) {
    TBitmap b(240, 140);
    PaintSmartShape(b.Canvas(), s, {.ScaleX = scale, .ScaleY = scale}, false);
    int top = -1, bottom = -1;
    // Inside the outline only.
    for (int y = 2; y < static_cast<int>(58 * scale); ++y)
      for (int x = 2; x < static_cast<int>(98 * scale); ++x)
        if (b.GetPixel(x, y) == clBlack) {
          if (top < 0) top = y;
          bottom = y;
        }
    return bottom - top + 1;
  };
  const int one = captionHeight(1), two = captionHeight(2);
  EXPECT_NEAR(two, 2 * one, 2);
  EXPECT_EQ(captionHeight(1), one);
}

}  // namespace
}  // namespace kroma
