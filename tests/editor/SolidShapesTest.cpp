// The solid and ornament shapes: the cube's stages, the globe and cone,
// the shaded figures, the deco figures and the timer tools.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "EditorFixture.h"
#include "core/Canvas.h"
#include "editor/Commands.h"
#include "editor/ShadedFigures.h"

namespace kroma::test {
namespace {

using SolidShapesTest = EditorTest;

void Segment(TCanvas& c, TPoint a, TPoint b) {
  c.MoveTo(a.x, a.y);
  c.LineTo(b.x, b.y);
}

// The image as the fixture starts it, with the given lines drawn in black.
TBitmap WithLines(const std::vector<std::pair<TPoint, TPoint>>& lines) {
  TBitmap b(256, 256);
  for (const auto& [a, c] : lines) Segment(b.Canvas(), a, c);
  return b;
}

TEST_F(SolidShapesTest, CubeInEveryDirectionAndNoBandLeftAtTheFirstRelease) {
  const TPoint p0{80, 80}, p1{160, 80}, p2{160, 140}, p3{80, 140};
  const std::vector<std::pair<TPoint, TPoint>> face = {{p0, p1}, {p1, p2}, {p2, p3}, {p3, p0}};
  auto plus = [](TPoint p, TPoint d) { return TPoint{p.x + d.x, p.y + d.y}; };
  struct Case {
    TPoint depth;
    std::vector<std::pair<TPoint, TPoint>> edges;  // besides the face, with d = depth - P2
  };
  const TPoint ur{20, -15}, dr{20, 15}, dl{-20, 15}, ul{-20, -15};
  const Case cases[] = {
      {plus(p2, ur), {{p0, plus(p0, ur)}, {plus(p0, ur), plus(p1, ur)}, {plus(p1, ur), plus(p2, ur)},
                      {plus(p2, ur), p2}, {p1, plus(p1, ur)}}},
      {plus(p2, dr), {{p1, plus(p1, dr)}, {plus(p1, dr), plus(p2, dr)}, {plus(p2, dr), plus(p3, dr)},
                      {plus(p3, dr), p3}, {p2, plus(p2, dr)}}},
      {plus(p2, dl), {{p0, plus(p0, dl)}, {plus(p0, dl), plus(p3, dl)}, {plus(p3, dl), plus(p2, dl)},
                      {plus(p2, dl), p2}, {p3, plus(p3, dl)}}},
      {plus(p2, ul), {{p1, plus(p1, ul)}, {plus(p1, ul), plus(p0, ul)}, {plus(p0, ul), plus(p3, ul)},
                      {plus(p3, ul), p3}, {p0, plus(p0, ul)}}},
      {{p2.x - 30, p2.y}, {}},  // straight to the left: the face alone
  };
  for (const Case& c : cases) {
    Restart();
    RunCommand(F(), "Cube1Click");
    Press(p0.x, p0.y);
    Move(120, 100);
    Move(p2.x, p2.y);
    Release(p2.x, p2.y);
    EXPECT_EQ(F().FToolKey, "cube1");
    EXPECT_TRUE(SamePixels(Image(), WithLines(face)));
    Press(p2.x, p2.y);
    Move(10, 10);
    Move(c.depth.x, c.depth.y);
    Release(c.depth.x, c.depth.y);
    EXPECT_EQ(F().FToolKey, "cube2");
    std::vector<std::pair<TPoint, TPoint>> all = face;
    all.insert(all.end(), c.edges.begin(), c.edges.end());
    EXPECT_TRUE(SamePixels(Image(), WithLines(all))) << c.depth.x << "," << c.depth.y;
  }
}

TEST_F(SolidShapesTest, GlobeAndCone) {
  // 15 pixels wide: no step across, every meridian is the outline.
  RunCommand(F(), "Globe1Click");
  F().Canvas().Brush.SetStyle(bsClear);
  Drag({100, 20}, {115, 220});
  TBitmap expected(256, 256);
  TCanvas& c = expected.Canvas();
  c.Brush.SetStyle(bsClear);
  c.Ellipse(100, 20, 115, 220);
  for (int i = 1; i <= 10; ++i) c.Ellipse(100, 20 + i * 10, 115, 220 - i * 10);
  EXPECT_TRUE(SamePixels(Image(), expected));

  // The cone: eleven lines each side of the middle column m = 128, from
  // m +- i tx on the press's row to m +- i bx on the release's, tx =
  // (256 - 2 * 100) div 20 = 2 and bx = (256 - 2 * 60) div 20 = 6, and
  // the top and bottom edges.
  Restart();
  RunCommand(F(), "Cone1Click");
  Drag({100, 30}, {60, 200});
  std::vector<std::pair<TPoint, TPoint>> lines;
  for (int i = 0; i <= 10; ++i) {
    lines.push_back({{128 + 2 * i, 30}, {128 + 6 * i, 200}});
    lines.push_back({{128 - 2 * i, 30}, {128 - 6 * i, 200}});
  }
  lines.push_back({{148, 30}, {108, 30}});
  lines.push_back({{188, 200}, {68, 200}});
  EXPECT_TRUE(SamePixels(Image(), WithLines(lines)));
}

TEST(ShadedFigures, CornerGradientKeepsTwoCornersAndCrossesTheOthers) {
  // 16 x 8 steps: the fixed-point steps are exact.
  const TColor tl = RGB(0, 0, 0), tr = RGB(200, 0, 0), bl = RGB(0, 200, 0), br = RGB(0, 0, 200);
  TBitmap b(20, 20);
  b.SetPixel(2, 3, tl);
  b.SetPixel(18, 3, tr);
  b.SetPixel(2, 11, bl);
  b.SetPixel(18, 11, br);
  CornerGradient(b, 18, 11, 2, 3);
  EXPECT_EQ(b.GetPixel(2, 3), tl);
  EXPECT_EQ(b.GetPixel(18, 11), br);
  EXPECT_EQ(b.GetPixel(18, 3), bl);  // the last pixel of the top row blends towards BL
  EXPECT_EQ(b.GetPixel(2, 11), tr);
  EXPECT_EQ(b.GetPixel(10, 3), RGB(0, 100, 0));
  EXPECT_EQ(b.GetPixel(10, 7), RGB(50, 50, 50));
  EXPECT_EQ(b.GetPixel(19, 3), clWhite);
  // Other sizes truncate: BR comes out just below its colour.
  TBitmap odd(20, 20);
  for (TPoint p : {TPoint{2, 3}, TPoint{12, 3}, TPoint{2, 9}}) odd.SetPixel(p.x, p.y, clBlack);
  odd.SetPixel(12, 9, br);
  CornerGradient(odd, 2, 3, 12, 9);
  EXPECT_EQ(odd.GetPixel(12, 9), RGB(0, 0, 198));

  // One pixel wide: no step across, so each row is its blend of the top
  // pixel with itself: the top colour. Outside the image: nothing.
  TBitmap one(5, 5);
  one.SetPixel(2, 0, RGB(10, 10, 10));
  one.SetPixel(2, 4, RGB(50, 50, 50));
  CornerGradient(one, 2, 0, 2, 4);
  EXPECT_EQ(one.GetPixel(2, 4), RGB(10, 10, 10));
  EXPECT_EQ(one.GetPixel(1, 2), clWhite);
  const TBitmap before = one;
  CornerGradient(one, -1, 0, 2, 4);
  EXPECT_TRUE(SamePixels(one, before));
}

TEST(ShadedFigures, ColumnAndSphereEnds) {
  // The column ramps from the image's left edge in the top row to the
  // bottom-right corner.
  TBitmap b(40, 30);
  b.SetPixel(0, 5, RGB(0, 0, 0));
  b.SetPixel(30, 20, RGB(90, 180, 60));
  ColumnGradient(b, 10, 5, 30, 20);
  // 21 pixels take a step each from black: the first is one step in
  // ((4.5, 9, 3), ties to even), the last one step past the end colour.
  EXPECT_EQ(b.GetPixel(10, 12), RGB(4, 9, 3));
  EXPECT_EQ(b.GetPixel(30, 12), RGB(94, 189, 63));
  ColumnGradient(b, -50, -50, 1000, 1000);      // corners off the image sample its nearest pixels

  // b = 0: one pixel at the centre in c1.
  TBitmap s(40, 30);
  SphereInRect(s, clRed, clBlue, 10, 10, 30, 11);
  EXPECT_EQ(s.GetPixel(20, 10), clRed);
  EXPECT_EQ(s.GetPixel(22, 10), clWhite);
  EXPECT_EQ(s.GetPixel(20, 9), clWhite);
  // A sphere's spans run from c1 at the left to c2 at the right.
  SphereInRect(s, clRed, clBlue, 0, 0, 20, 20);
  EXPECT_EQ(s.GetPixel(20, 10), clBlue);
  EXPECT_EQ(s.GetPixel(0, 10), RGB(242, 0, 13));  // one step from red
  // Huge or negative semi-axes draw nothing and end at once.
  const TBitmap before = s;
  GradientEllipse(s, 5, 5, 2000000000, 3, clRed, clBlue);
  GradientEllipse(s, 5, 5, -1, 3, clRed, clBlue);
  EXPECT_TRUE(SamePixels(s, before));
}

TEST(ShadedFigures, RowsOfSpheres) {
  // 300 x 100: n = 150 div 51 = 2 circles of radius 75, reaching beyond the
  // drag vertically.
  TBitmap b(400, 300);
  SphereRow(b, TSphereRow::Multi, clRed, clBlue, 50, 100, 350, 200);
  EXPECT_NE(b.GetPixel(125, 80), clWhite);   // circle 0: centre (125, 150)
  EXPECT_NE(b.GetPixel(275, 220), clWhite);  // circle 1: centre (275, 150)
  EXPECT_EQ(b.GetPixel(200, 76), clWhite);   // between them, above
  // Droplets: 80 % at the start of their slots; the rest stays white.
  TBitmap d(400, 300);
  SphereRow(d, TSphereRow::Droplet, clRed, clBlue, 50, 100, 350, 200);
  EXPECT_NE(d.GetPixel(110, 150), clWhite);  // centre 50 + 60
  EXPECT_EQ(d.GetPixel(195, 150), clWhite);  // past the first droplet (reach 170)
  // A vertical row, equal halves (one sphere), and a drag far beyond the image.
  TBitmap v(100, 400);
  SphereRow(v, TSphereRow::Wave, clRed, clBlue, 20, 10, 80, 390);
  EXPECT_NE(v.GetPixel(50, 40), clWhite);
  SphereRow(v, TSphereRow::RisingWave, clRed, clBlue, 0, 0, 50, 50);
  SphereRow(v, TSphereRow::Multi, clRed, clBlue, -2000000000, 10, 2000000000, 30);
}

TEST_F(SolidShapesTest, SpheresTakeThePressColoursOrTheImageWithAlt) {
  // The finished sphere is SphereInRect on the image as it was, with no
  // trace of the band.
  for (bool alt : {false, true}) {
    Restart();
    Image().SetPixel(20, 20, clLime);
    Image().SetPixel(120, 60, clNavy);
    TBitmap expected = Image();
    SphereInRect(expected, alt ? clLime : clRed, alt ? clNavy : clBlue, 20, 20, 120, 60);
    F().Canvas().Pen.Color = clRed;
    F().Canvas().Brush.SetColor(clBlue);
    RunCommand(F(), "Sphere1Click");
    Press(20, 20);
    Move(70, 30);
    Move(120, 60);
    Release(120, 60, alt ? TShiftState{ssAlt} : TShiftState{0});
    EXPECT_TRUE(SamePixels(Image(), expected)) << alt;
  }
  // The rows of spheres alike; a release on the press's row draws nothing.
  Restart();
  TBitmap expected = Image();
  SphereRow(expected, TSphereRow::Droplet, clBlack, clWhite, 20, 20, 220, 90);
  RunCommand(F(), "DropletSphere1Click");
  Drag({20, 20}, {220, 90});
  EXPECT_TRUE(SamePixels(Image(), expected));
  Restart();
  RunCommand(F(), "MultiSphere1Click");
  Drag({20, 20}, {120, 20});
  EXPECT_EQ(CountColor(Image(), clWhite), 256 * 256);
}

TEST_F(SolidShapesTest, DecoBarDrawsAStackOfNarrowingLines) {
  // Width 60: 20 lines of widths 60 .. 22, from white towards black; the
  // last one is black.
  F().Canvas().Pen.Width = 60;
  F().Canvas().Pen.Color = clBlack;
  F().Canvas().Brush.SetColor(clWhite);
  Image().Fill(clYellow);
  RunCommand(F(), "DecoBar1Click");
  Drag({30, 128}, {220, 128});
  std::set<TColor> colours;
  for (int y = 0; y < 256; ++y) colours.insert(Image().GetPixel(128, y));
  colours.erase(clYellow);
  EXPECT_EQ(colours.size(), 20u);
  EXPECT_EQ(Image().GetPixel(128, 128), clBlack);
  EXPECT_TRUE(colours.count(RGB(242, 242, 242)));  // 255 - 12.75, ties to even
  EXPECT_EQ(F().Canvas().Pen.Width, 60);

  // Width 0 divides by 1; a huge width is bounded.
  for (int w : {0, 2000000000}) {
    F().Canvas().Pen.Width = w;
    Drag({30, 60}, {220, 70});
    EXPECT_EQ(F().Canvas().Pen.Width, w);
    RunCommand(F(), "DecoOval1Click");
    Drag({30, 60}, {220, 70});
    RunCommand(F(), "DecoBar1Click");
  }
}

TEST_F(SolidShapesTest, WaveLinesPulseWithTheTimer) {
  struct Case {
    const char* command;
    int interval;
    std::vector<int> widths;  // after each tick
  } cases[] = {
      {"WaveLine1Click", 60, {}},
      {"FastWaveLine1Click", 15, {2, 3, 4, 4, 3, 2, 1, 1, 2, 3}},
  };
  // At 60 ms: up to 19, held once, down to 1, held once.
  for (int w = 2; w <= 19; ++w) cases[0].widths.push_back(w);
  for (int w = 19; w >= 1; --w) cases[0].widths.push_back(w);
  cases[0].widths.insert(cases[0].widths.end(), {1, 2});
  for (const Case& c : cases) {
    Restart();
    RunCommand(F(), c.command);
    Press(10, 10);
    EXPECT_EQ(desktop.TimerInterval(), c.interval);
    std::vector<int> widths;
    for (std::size_t i = 0; i < c.widths.size(); ++i) {
      desktop.Advance(static_cast<std::uint32_t>(c.interval));
      widths.push_back(F().Canvas().Pen.Width);
    }
    EXPECT_EQ(widths, c.widths) << c.command;
    Release(10, 10);
    EXPECT_FALSE(desktop.TimerRunning());
    EXPECT_EQ(F().Canvas().Pen.Width, 1);
  }
  // Ticks that fall due within one step of the clock all run, in order.
  Restart();
  RunCommand(F(), "WaveLine1Click");
  Press(10, 10);
  desktop.Advance(59);
  EXPECT_EQ(F().Canvas().Pen.Width, 1);
  desktop.Advance(1 + 60 * 4);
  EXPECT_EQ(F().Canvas().Pen.Width, 6);
  // A release with Ctrl and Alt held is ignored: the timer goes on.
  Release(10, 10, ssCtrl | ssAlt);
  EXPECT_TRUE(desktop.TimerRunning());
}

TEST_F(SolidShapesTest, ColourWaveLineSwitchesAtItsWidestAndNarrowest) {
  F().Canvas().Pen.Color = clRed;
  F().Canvas().Brush.SetColor(clBlue);
  RunCommand(F(), "ColorWaveLine1Click");
  Press(10, 10);
  desktop.Advance(60 * 18);
  EXPECT_EQ(F().Canvas().Pen.Width, 19);
  EXPECT_EQ(F().Canvas().Pen.Color, clRed);
  desktop.Advance(60);  // widest: the brush colour of the press
  EXPECT_EQ(F().Canvas().Pen.Color, clBlue);
  desktop.Advance(60 * 18);  // down to 1
  EXPECT_EQ(F().Canvas().Pen.Color, clBlue);
  desktop.Advance(60);  // narrowest: the pen colour again
  EXPECT_EQ(F().Canvas().Pen.Color, clRed);
  Move(200, 10);
  EXPECT_EQ(Image().GetPixel(100, 10), clRed);
}

TEST_F(SolidShapesTest, DecoSpheresStampAtThePointerEachTick) {
  F().Canvas().Pen.Width = 8;
  F().Canvas().Pen.Color = clRed;
  F().Canvas().Brush.SetColor(clBlue);
  RunCommand(F(), "DecoFastSphere1Click");
  Press(50, 50);
  Move(100, 100);
  desktop.Advance(99);
  EXPECT_EQ(CountColor(Image(), clWhite), 256 * 256);
  TBitmap expected(256, 256);
  SphereInRect(expected, clRed, clBlue, 92, 92, 108, 108);
  desktop.Advance(1);
  EXPECT_TRUE(SamePixels(Image(), expected));
  Move(200, 200);
  Release(200, 200);
  desktop.Advance(1000);
  EXPECT_EQ(Image().GetPixel(200, 200), clWhite);
}

}  // namespace
}  // namespace kroma::test
