#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "shapes/GlyphStrokes.h"

namespace kroma {
namespace {

TOutlineSegment Line(double x, double y) { return {TOutlineSegment::Line, 0, 0, 0, 0, x, y}; }
TOutlineSegment Conic(double cx, double cy, double x, double y) {
  return {TOutlineSegment::Quadratic, cx, cy, 0, 0, x, y};
}

std::vector<std::array<int, 5>> Segments(const TStrokeCollection& s) {
  std::vector<std::array<int, 5>> out;
  for (int i = 0; i < s.Count(); ++i) {
    const TStrokeSegment& g = s.GetSegment(i);
    out.push_back({g.Stroke, g.X1, g.Y1, g.X2, g.Y2});
  }
  return out;
}

TEST(GlyphStrokes, SplinesLinesAndClosingSegments) {
  // A spline of three points (0, 100), (100, 100), (100, 0) after the
  // start (0, 0): two pieces joined at the midpoint (50, 100). With
  // precision 1 each piece is its chord.
  TOutlineContour spline{0, 0, {Conic(0, 100, 50, 100), Conic(100, 100, 100, 0)}};
  EXPECT_EQ(Segments(StrokesFromContours({spline}, 1)),
            (std::vector<std::array<int, 5>>{{0, 0, 0, 50, 100}, {0, 50, 100, 100, 0}, {0, 100, 0, 0, 0}}));
  // Precision 4: four pieces each, ending exactly on the joint.
  const TStrokeCollection fine = StrokesFromContours({spline}, 4);
  EXPECT_EQ(fine.Count(), 9);
  EXPECT_EQ(fine.GetSegment(3).X2, 50);
  EXPECT_EQ(fine.GetSegment(3).Y2, 100);
  EXPECT_EQ(fine.GetSegment(1).X2, 12);  // t = 1/2: (12.5, 75), ties to even
  EXPECT_EQ(fine.GetSegment(1).Y2, 75);

  // A closed contour gets no closing segment, an open one does; repeated
  // points add nothing; strokes count the contours.
  TOutlineContour square{10, 10, {Line(20, 10), Line(20, 10), Line(20, 20), Line(10, 20), Line(10, 10)}};
  TOutlineContour open{0, 0, {Line(5, 0)}};
  const TStrokeCollection two = StrokesFromContours({square, open}, 8);
  EXPECT_EQ(two.Count(), 6);
  EXPECT_EQ(two.StrokeCount(), 2);
  EXPECT_EQ(two.StrokeStart(0), 0);
  EXPECT_EQ(two.StrokeLength(0), 4);
  EXPECT_EQ(two.StrokeStart(1), 4);
  EXPECT_EQ(two.StrokeLength(1), 2);  // (0, 0)-(5, 0) and back
  EXPECT_EQ(two.StrokeStart(2), -1);
  EXPECT_EQ(two.GetBounds(), (TRect{0, 0, 20, 20}));
  EXPECT_EQ(TStrokeCollection().GetBounds(), (TRect{0, 0, 0, 0}));
}

TEST(GlyphStrokes, ConverterPrecisionAndRealGlyphs) {
  TTTFToVectorConverter ttf;
  ttf.SetPrecision(1);
  EXPECT_EQ(ttf.Precision(), 1);
  ttf.SetPrecision(0);
  ttf.SetPrecision(101);
  EXPECT_EQ(ttf.Precision(), 1);

  ttf.SetPrecision(8);
  EXPECT_FALSE(ttf.GetGlyphStrokes(' '));
  const auto o = ttf.GetGlyphStrokes('O');
  ASSERT_TRUE(o);
  EXPECT_EQ(ttf.Font.Size, 1024);
  EXPECT_EQ(o->StrokeCount(), 2);  // outer and inner ring
  const TRect b = o->GetBounds();
  EXPECT_GT(b.Bottom - b.Top, 900);  // a capital of a 1024-point font, y up
  EXPECT_GT(b.Right - b.Left, 700);
  // Fewer pieces for a lower precision, never none.
  ttf.SetPrecision(1);
  const auto coarse = ttf.GetGlyphStrokes('O');
  ASSERT_TRUE(coarse);
  EXPECT_LT(coarse->Count(), o->Count());
  EXPECT_GT(coarse->Count(), 4);
}

}  // namespace
}  // namespace kroma
