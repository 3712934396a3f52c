// Texture brushes and the mirror, symmetric, airbrush, spray, block and
// clone brushes, and the airbrush's settings window.
#include <gtest/gtest.h>

#include <string>

#include "EditorFixture.h"
#include "core/Canvas.h"
#include "core/Error.h"
#include "core/Random.h"
#include "editor/ColorLines.h"
#include "editor/Commands.h"
#include "editor/brushes/TextureGrid.h"
#include "editor/windows/ToolWindow.h"
#include "editor/windows/ToolWindows.h"

namespace kroma::test {
namespace {

using PaintBrushesTest = EditorTest;

// Every pixel a colour of its own.
TBitmap Noise(int w, int h) {
  TBitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, RGB((x * 37 + y) % 256, (y * 11) % 256, (x * y) % 256));
  return b;
}

TEST(TextureGrid, CellsAndReachFromTheDrag) {
  struct Case {
    int dx, dy;
    bool lines;
    std::int64_t w, h;
    int length, reach;
  } cases[] = {
      {40, 0, true, 40, 1, 40, 1},     // every line stays on its cell's row
      {40, 0, false, 40, 3, 40, 3},
      {0, 0, true, 1, 1, 0, 0},        // a click: single points
      {0, 0, false, 3, 3, 0, 0},
      {-30, 40, true, 30, 40, 50, 67},  // rnd(40 / 30 * 50)
      {2, 1, false, 3, 3, 2, 2},
  };
  for (const Case& c : cases) {
    const TTextureGrid g = TextureGrid(c.dx, c.dy, 200, 100, c.lines);
    SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy) + (c.lines ? " lines" : ""));
    EXPECT_EQ(g.CellWidth, c.w);
    EXPECT_EQ(g.CellHeight, c.h);
    EXPECT_EQ(g.Length, c.length);
    EXPECT_EQ(g.Reach, c.reach);
    EXPECT_EQ(g.Columns, (200 + c.w - 1) / c.w);
  }
  EXPECT_EQ(TextureGrid(2000000000, -2000000000, 10, 10, true).Columns, 1);
}

TEST(TextureGrid, TonesBesideTheStrokes) {
  EXPECT_EQ(LightTone(clBlack), RGB(81, 81, 81));
  EXPECT_EQ(DarkTone(clWhite), RGB(232, 232, 232));
  EXPECT_EQ(MixPercent(clWhite, clBlack, -150), clWhite);  // |p| limited to 100
}

TEST_F(PaintBrushesTest, TexturesFollowTheSeedAndClicksOnlyDrawTheirNumbers) {
  const char* commands[] = {"Lines2Click", "LinesBlur1Click", "Ovals2Click", "OvalsBlur1Click", "Rects1Click",
                            "RectsBlur1Click", "Curves1Click", "CurvesBlur1Click", "Poly1Click", "PolyBlur1Click"};
  for (const char* id : commands) {
    SCOPED_TRACE(id);
    TBitmap first;
    for (int run = 0; run < 2; ++run) {
      Use(F(), TBitmap(120, 80));
      F().Canvas().Pen.Color = clRed;
      RunCommand(F(), id);
      SeedRandom(42);
      Drag({10, 10}, {25, 19});
      if (run == 0) first = Image();
    }
    EXPECT_TRUE(SamePixels(Image(), first));
    EXPECT_NE(CountColor(Image(), clWhite), 120 * 80);
    EXPECT_EQ(F().Canvas().Pen.Color, clRed);
  }
  // A horizontal 40-pixel drag: level lines in the pen colour and its two
  // tones, nothing else.
  Use(F(), TBitmap(120, 80));
  RunCommand(F(), "Lines2Click");
  SeedRandom(3);
  Drag({10, 10}, {50, 10});
  for (TColor c : {clRed, LightTone(clRed), DarkTone(clRed)}) EXPECT_GT(CountColor(Image(), c), 0);
  EXPECT_EQ(CountColor(Image(), clRed) + CountColor(Image(), LightTone(clRed)) + CountColor(Image(), DarkTone(clRed)) +
                CountColor(Image(), clWhite),
            120 * 80);
  // A click on a large image: all strokes are points; the numbers are
  // still taken: for lines 4 for each of 10 strokes in each 1 x 1 cell,
  // for curves 8 in each 3 x 3 cell.
  Use(F(), TBitmap(2000, 1500));
  for (const char* id : {"Lines2Click", "Curves1Click"}) {
    RunCommand(F(), id);
    SeedRandom(9);
    Press(5, 5);
    Release(5, 5);
    const std::uint32_t after = RandSeed;
    SeedRandom(9);
    const bool lines = id == std::string("Lines2Click");
    SkipRandom(lines ? std::uint64_t{2000} * 1500 * 10 * 4 : std::uint64_t{667} * 500 * 10 * 8);
    EXPECT_EQ(after, RandSeed.load()) << id;
  }
  EXPECT_EQ(CountColor(Image(), clWhite), 2000 * 1500);
}

TEST_F(PaintBrushesTest, MirrorsAndTheSymmetricBrush) {
  // vMirror on 100 pixels: x = 10 mirrors to 90, x = 0 to 100 (outside).
  Use(F(), TBitmap(100, 50));
  RunCommand(F(), "vMirror1Click");
  Drag({10, 20}, {10, 30});
  EXPECT_EQ(Image().GetPixel(10, 25), clBlack);
  EXPECT_EQ(Image().GetPixel(90, 25), clBlack);
  EXPECT_EQ(Image().GetPixel(89, 25), clWhite);
  Use(F(), TBitmap(100, 50));
  RunCommand(F(), "Mirror41Click");
  Drag({10, 10}, {20, 10});
  for (TPoint p : {TPoint{15, 10}, TPoint{85, 10}, TPoint{15, 40}, TPoint{85, 40}})
    EXPECT_EQ(Image().GetPixel(p.x, p.y), clBlack) << p.x << "," << p.y;

  // Four copies from the centre all start on one spot.
  Use(F(), TBitmap(100, 100));
  F().FStarPoints = 4;
  RunCommand(F(), "Sym1Click");
  Press(50, 50);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(F().FSymPoints[static_cast<std::size_t>(k)], (TPoint{50, 50}));
  Move(70, 50);
  Release(70, 50);
  for (TPoint p : {TPoint{60, 50}, TPoint{50, 60}, TPoint{40, 50}, TPoint{50, 40}})
    EXPECT_EQ(Image().GetPixel(p.x, p.y), clBlack) << p.x << "," << p.y;
}

TEST_F(PaintBrushesTest, AirbrushStampsOncePerIntervalAndBlends) {
  Use(F(), TBitmap(100, 100));
  F().gamma.SetSecondColor(RGB(0, 0, 200));
  F().oxAirBrush1.SetShape(TAirBrushShape::Square);
  F().oxAirBrush1.SetSize(10);
  F().oxAirBrush1.SetIntensity(50);
  RunCommand(F(), "AirBrush1Click");
  auto stamps = [&] { return 100 * 100 - CountColor(Image(), clWhite); };
  Press(20, 20);
  desktop.AdvanceClock(150);
  Move(20, 20);
  EXPECT_EQ(stamps(), 100);  // 10 x 10
  EXPECT_EQ(Image().GetPixel(20, 20), RGB(128, 128, 228));  // rnd(127.5) = 128, rnd(227.5) = 228
  desktop.AdvanceClock(50);
  Move(60, 60);
  desktop.AdvanceClock(50);  // exactly the interval: still too soon
  Move(60, 60);
  EXPECT_EQ(stamps(), 100);
  desktop.AdvanceClock(1);
  Move(60, 60);
  EXPECT_EQ(stamps(), 200);
  Release(60, 60);

  // Intensity 100 gives the colour itself, white too.
  F().oxAirBrush1.SetIntensity(100);
  F().gamma.SetSecondColor(clWhite);
  Image().Fill(clBlack);
  Press(50, 50);
  desktop.AdvanceClock(200);
  Move(50, 50);
  EXPECT_EQ(CountColor(Image(), clWhite), 100);
  // Sizes the airbrush does not take are ignored.
  F().oxAirBrush1.SetSize(201);
  EXPECT_EQ(F().oxAirBrush1.Size(), 10);
}

TEST_F(PaintBrushesTest, TheSettingsWindowDrivesTheAirbrush) {
  RunCommand(F(), "AirBrush1Click");
  TToolWindow& w = F().Windows().Get("ToolAirBrushF");
  EXPECT_EQ(&w, &F().Windows().Get("TToolAirBrushF"));
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.Caption(), "AirBrush");
  EXPECT_EQ(w.Get("spsize").ToInt(), 40);
  w.Set("spsize", Variant(150));
  EXPECT_EQ(F().oxAirBrush1.Size(), 150);
  EXPECT_THROW(w.Set("spsize", Variant(250)), Error);  // refused as typed
  EXPECT_EQ(F().oxAirBrush1.Size(), 150);
  w.Set("spintens", Variant(35));
  w.Set("spinterval", Variant(400));
  w.Set("ShapeList", Variant(std::string("Vertical")));
  EXPECT_EQ(F().oxAirBrush1.Intensity(), 35);
  EXPECT_EQ(F().oxAirBrush1.Interval, 400);
  EXPECT_EQ(F().oxAirBrush1.Shape(), TAirBrushShape::Vertical);
  // Another tool closes it.
  RunCommand(F(), "Spray1Click");
  EXPECT_FALSE(w.Visible());
}

TEST_F(PaintBrushesTest, SprayAndBlocks) {
  Use(F(), TBitmap(100, 100));
  F().Canvas().Brush.SetColor(clRed);
  RunCommand(F(), "Spray1Click");
  SeedRandom(5);
  Drag({50, 50}, {50, 50});
  const int sprayed = CountColor(Image(), clRed);
  EXPECT_GT(sprayed, 0);
  EXPECT_LE(sprayed, 10);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x)
      if (Image().GetPixel(x, y) == clRed) {
        EXPECT_TRUE(x >= 35 && x < 65 && y >= 35 && y < 65);
      }

  // 32 blocks on 100 x 100: cells of 3; (98, 98) fills (96, 96, 99, 99).
  Use(F(), TBitmap(100, 100));
  RunCommand(F(), "Blocks1Click");
  Press(98, 98);
  Release(98, 98);
  EXPECT_EQ(CountColor(Image(), clRed), 9);
  EXPECT_EQ(Image().GetPixel(96, 96), clRed);
  EXPECT_EQ(Image().GetPixel(99, 99), clWhite);
  // On 20 x 20 the cells are a pixel.
  Use(F(), TBitmap(20, 20));
  Press(7, 7);
  Release(7, 7);
  EXPECT_EQ(CountColor(Image(), clRed), 1);
}

TEST_F(PaintBrushesTest, CloneCopiesAsFromASnapshot) {
  const TBitmap picture = Noise(60, 40);
  for (const char* id : {"AllColors1Click", "NotTargetColor1Click"}) {
    SCOPED_TRACE(id);
    // A clone point one pixel right of the press.
    Use(F(), picture);
    F().Canvas().Pen.Width = 6;
    RunCommand(F(), id);
    F().FClonePoint = {21, 10};
    Press(20, 10);
    Move(20, 10);
    Release(20, 10);
    // Without the target colour, the pixel of the clone point's colour
    // itself stays.
    const TColor key = picture.GetPixel(21, 10);
    const bool notTarget = std::string(id) == "NotTargetColor1Click";
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 60; ++x) {
        const bool inside = x >= 20 && x < 26 && y >= 10 && y < 16;
        const bool copied = inside && !(notTarget && picture.GetPixel(x + 1, y) == key);
        ASSERT_EQ(Image().GetPixel(x, y), picture.GetPixel(copied ? x + 1 : x, y)) << x << "," << y;
      }
    // The clone point on the press: nothing changes.
    Use(F(), picture);
    F().FClonePoint = {20, 10};
    Press(20, 10);
    Move(30, 20);
    Release(30, 20);
    EXPECT_TRUE(SamePixels(Image(), picture));
  }
}

}  // namespace
}  // namespace kroma::test
