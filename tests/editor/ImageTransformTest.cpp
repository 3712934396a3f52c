// The Image menu's whole-image transforms and the Range menu's transitions
// and masks, run as commands on a headless editor.
#include <cmath>
#include <string>

#include "EditorFixture.h"
#include "core/Canvas.h"
#include "core/Error.h"
#include "editor/Commands.h"
#include "editor/Modules.h"

namespace kroma::test {
namespace {

using ImageTransformTest = EditorTest;

// Every pixel a colour of its own.
// The picture, with the range over all of it.
void UseAll(TKromaF& f, const TBitmap& picture) {
  Use(f, picture);
  f.FRangeRect = picture.BoundsRect();
}

TEST_F(ImageTransformTest, FlipsAndSwapsKeepEveryColourIn24Bit) {
  const TBitmap before = ManyColours(300, 200);  // far more than 256 colours
  for (const char* id : {"Horizontal4Click", "Vertical5Click", "SwapRG1Click", "SwapGB1Click", "SwapRB1Click"}) {
    UseAll(F(), before);
    RunCommand(F(), id);
    EXPECT_EQ(Image().PixelFormat(), pf24bit) << id;
    EXPECT_FALSE(SamePixels(Image(), before)) << id;
    RunCommand(F(), id);
    EXPECT_TRUE(SamePixels(Image(), before)) << id;
  }
  // Three rolls of the channels come back round.
  UseAll(F(), before);
  for (int i = 0; i < 3; ++i) RunCommand(F(), "RollColors1Click");
  EXPECT_TRUE(SamePixels(Image(), before));
}

TEST_F(ImageTransformTest, WedgeAsksForASquareImage) {
  const TBitmap wide = ManyColours(20, 10);
  UseAll(F(), wide);
  RunCommand(F(), "Wedge1Click");
  EXPECT_EQ(prompts.Messages(), std::vector<std::string>{"image must be square"});
  EXPECT_TRUE(SamePixels(Image(), wide));
}

TEST_F(ImageTransformTest, CheckerboardCellsAndWhatTheyLeave) {
  // 32 blocks on 200 x 100: cells 6 x 3, the last 8 columns and 4 rows untouched.
  UseAll(F(), ManyColours(200, 100));
  const TBitmap before = Image();
  F().gamma.SetFirstColor(clRed);
  F().gamma.SetSecondColor(clBlue);
  RunCommand(F(), "Checkerboard1Click");
  EXPECT_EQ(Image().GetPixel(0, 0), clRed);
  EXPECT_EQ(Image().GetPixel(5, 2), clRed);
  EXPECT_EQ(Image().GetPixel(6, 0), clBlue);
  EXPECT_EQ(Image().GetPixel(0, 3), clBlue);
  EXPECT_EQ(Image().GetPixel(191, 95), clRed);  // cell (31, 31)
  EXPECT_EQ(Image().GetPixel(192, 50), before.GetPixel(192, 50));
  EXPECT_EQ(Image().GetPixel(10, 96), before.GetPixel(10, 96));
  EXPECT_EQ(F().Canvas().Brush.Color(), clBlue);
}

TEST_F(ImageTransformTest, PatternsFillWithThePenOffAndGiveItBack) {
  // Figure 0 is in the second colour, figure 1 in the first; the 16th and
  // innermost ring of the dartboard is in the first.
  struct Case {
    const char* id;
    TPoint second, first;
  } cases[] = {
      {"Darts1Click", {100, 1}, {100, 50}},
      {"Rectangles1Click", {1, 1}, {7, 4}},
      {"RoundRectangles1Click", {100, 1}, {100, 4}},
      {"Horizontal7Click", {100, 1}, {100, 4}},
      {"Vertical8Click", {1, 50}, {7, 50}},
  };
  for (const Case& c : cases) {
    UseAll(F(), TBitmap(200, 100));
    F().gamma.SetFirstColor(clRed);
    F().gamma.SetSecondColor(clBlue);
    F().Canvas().Pen.Style = psDot;
    RunCommand(F(), c.id);
    EXPECT_EQ(Image().GetPixel(c.second.x, c.second.y), clBlue) << c.id;
    EXPECT_EQ(Image().GetPixel(c.first.x, c.first.y), clRed) << c.id;
    EXPECT_EQ(F().Canvas().Pen.Style, psDot) << c.id;
    EXPECT_EQ(F().Canvas().Brush.Color(), clBlue) << c.id;
  }
}

TEST_F(ImageTransformTest, MagnifyAndReduceWithinTheirLimits) {
  struct Case {
    const char* id;
    int w, h, outW, outH;
  } cases[] = {
      {"N42Click", 100, 50, 100, 50},  // 400 > 256: nothing
      {"N21Click", 100, 50, 200, 100},
      {"N82Click", 32, 3, 256, 24},
      {"x81Click", 100, 50, 100, 50},  // 12.5 < 16: nothing
      {"x21Click", 100, 50, 50, 25},
      {"x81Click", 200, 3, 25, 1},  // never a zero-size image
  };
  for (const Case& c : cases) {
    UseAll(F(), ManyColours(c.w, c.h));
    RunCommand(F(), c.id);
    EXPECT_EQ(Image().Width(), c.outW) << c.id;
    EXPECT_EQ(Image().Height(), c.outH) << c.id;
    EXPECT_EQ(F().UndoSlot(3).Width(), c.outW) << c.id;
  }
  // Nearest pixel both ways: x2 then /2 gives the image back.
  const TBitmap before = ManyColours(40, 30);
  UseAll(F(), before);
  RunCommand(F(), "N21Click");
  EXPECT_EQ(Image().GetPixel(3, 5), before.GetPixel(1, 2));
  RunCommand(F(), "x21Click");
  EXPECT_TRUE(SamePixels(Image(), before));
}

TEST_F(ImageTransformTest, PixelizeBlocksAndTinyImages) {
  UseAll(F(), ManyColours(40, 20));
  RunCommand(F(), "N102Click");
  EXPECT_EQ(Image().GetPixel(0, 0), Image().GetPixel(9, 9));
  EXPECT_NE(Image().GetPixel(9, 9), Image().GetPixel(10, 9));
  // Narrower than a block: one block across.
  for (auto [w, h] : {std::pair{1, 1}, std::pair{3, 100}}) {
    UseAll(F(), ManyColours(w, h));
    RunCommand(F(), "N201Click");
    EXPECT_EQ(Image().Width(), w);
    EXPECT_EQ(Image().Height(), h);
    EXPECT_EQ(Image().GetPixel(w - 1, 0), Image().GetPixel(0, 0));
  }
}

TEST_F(ImageTransformTest, GreyGoesThroughTheRangeBuffer) {
  UseAll(F(), TBitmap(3, 1));
  Image().SetPixel(0, 0, RGB(10, 20, 30));  // blue 30 weighs 0.30, red 10 weighs 0.11
  RunCommand(F(), "Grayscale1Click");
  const int v = static_cast<int>(std::nearbyint(0.30 * 30 + 0.59 * 20 + 0.11 * 10));
  EXPECT_EQ(Image().GetPixel(0, 0), RGB(v, v, v));
  EXPECT_TRUE(SamePixels(F().clip, Image()));
}

// ---- Transitions and masks ----

// The blue of column x in row y.
int Blue(const TBitmap& b, int x, int y) { return GetBValue(b.GetPixel(x, y)); }

TEST_F(ImageTransformTest, HorizontalTransitionFromBlackToNavy) {
  // A range 101 pixels wide: bands of 5 with blue rnd(6.4 i); the last
  // column keeps the image.
  UseAll(F(), TBitmap(120, 60));
  Image().Canvas().Brush.SetColor(clLime);
  Image().Canvas().FillRect({0, 0, 120, 60});
  F().FRangeRect = {10, 5, 111, 55};
  RunCommand(F(), "Fluid1Click");
  for (int i = 0; i < 20; ++i) {
    const int expected = static_cast<int>(std::nearbyint(6.4 * i));
    EXPECT_EQ(Blue(Image(), 10 + 5 * i, 20), expected) << i;
    EXPECT_EQ(Blue(Image(), 14 + 5 * i, 20), expected) << i;
    EXPECT_EQ(GetRValue(Image().GetPixel(10 + 5 * i, 20)), 0);
  }
  EXPECT_EQ(Blue(Image(), 105, 54), 122);
  EXPECT_EQ(Image().GetPixel(110, 20), clLime);
  EXPECT_EQ(Image().GetPixel(9, 20), clLime);
  EXPECT_EQ(Image().GetPixel(50, 55), clLime);
  EXPECT_EQ(F().FTransBands, 20);
}

TEST_F(ImageTransformTest, SmallRangesLowerTheBandsAndStillShowTheRamp) {
  // 11 rows: ten bands for Vertical, kept afterwards; the steps come from
  // the bands drawn, so the last band is one step short of navy.
  UseAll(F(), TBitmap(100, 100));
  F().FRangeRect = {0, 0, 50, 11};
  RunCommand(F(), "Vertical2Click");
  EXPECT_EQ(F().FTransBands, 10);
  EXPECT_EQ(Blue(Image(), 3, 0), 0);
  EXPECT_EQ(Blue(Image(), 3, 9), static_cast<int>(std::nearbyint(9 * 12.8)));
  EXPECT_EQ(Image().GetPixel(3, 10), clWhite);

  // 30 pixels wide with 40 bands: one band a pixel, 30 of them.
  F().FTransBands = 40;
  F().FRangeRect = {0, 20, 30, 40};
  RunCommand(F(), "Fluid1Click");
  EXPECT_EQ(F().FTransBands, 40);
  EXPECT_EQ(Blue(Image(), 0, 25), 0);
  EXPECT_EQ(Blue(Image(), 29, 25), static_cast<int>(std::nearbyint(29 * 128.0 / 30)));

  // Nested forms on a flat range still step in.
  for (const char* id : {"Conical1Click", "Elliptical1Click", "Rounded1Click"}) {
    UseAll(F(), TBitmap(100, 100));
    F().FTransBands = 40;
    F().FRangeRect = {0, 0, 60, 21};
    RunCommand(F(), id);
    EXPECT_EQ(Blue(Image(), 30, 10), static_cast<int>(std::nearbyint(9 * 128.0 / 10))) << id;
  }
}

TEST_F(ImageTransformTest, ConicalStepsAndTheSettingsBoxes) {
  // Xstep 3, Ystep 0 on 201 x 101 with 20 bands: dx = 3, dy = 2.
  UseAll(F(), TBitmap(201, 101));
  prompts.Answer("3");
  RunCommand(F(), "Xstep1Click");
  EXPECT_EQ(F().FTransXStep, 3);
  RunCommand(F(), "Conical1Click");
  EXPECT_EQ(Blue(Image(), 0, 0), 0);
  EXPECT_EQ(Blue(Image(), 3, 2), 6);    // band 1
  EXPECT_EQ(Blue(Image(), 2, 50), 0);   // still band 0
  EXPECT_EQ(Blue(Image(), 100, 50), 122);

  struct Box {
    const char* id;
    std::optional<std::string> answer;
    int TKromaF::*setting;
    int before, after;
  } boxes[] = {
      {"Bands1Click", "12", &TKromaF::FTransBands, 20, 12},
      {"Bands1Click", "41", &TKromaF::FTransBands, 20, 20},
      {"Bands1Click", "many", &TKromaF::FTransBands, 30, 20},
      {"Bands1Click", std::nullopt, &TKromaF::FTransBands, 30, 30},
      {"Ystep1Click", "25", &TKromaF::FTransYStep, 3, 25},
      {"Ystep1Click", "-1", &TKromaF::FTransYStep, 3, 3},
      {"Ystep1Click", std::nullopt, &TKromaF::FTransYStep, 3, 0},
  };
  for (const Box& b : boxes) {
    F().*b.setting = b.before;
    prompts.ClearLog();
    prompts.Answer(b.answer);
    RunCommand(F(), b.id);
    EXPECT_EQ(F().*b.setting, b.after) << b.id << " " << b.answer.value_or("(cancel)");
    EXPECT_EQ(prompts.Log().at(0).Caption, "Kroma Transitions");
  }
  prompts.Answer("#FF0000");
  RunCommand(F(), "EndColor1Click");
  EXPECT_EQ(F().FTransEndColor, clRed);
}

TEST_F(ImageTransformTest, MasksWhitenOutsideTheirFigure) {
  // Octagon on 101 x 101: s = rnd(50 x 0.7654) = 38, d = 31.
  UseAll(F(), TBitmap(120, 120));
  Image().Fill(clRed);
  F().FRangeRect = {0, 0, 101, 101};
  RunCommand(F(), "Octagon1Click");
  EXPECT_EQ(Image().GetPixel(50, 50), clRed);       // inside keeps the image
  EXPECT_EQ(Image().GetPixel(40, 2), clRed);        // below the top side (31, 0) .. (69, 0)
  EXPECT_EQ(Image().GetPixel(29, 0), clWhite);      // outside whitens
  EXPECT_EQ(Image().GetPixel(3, 27), clWhite);
  EXPECT_EQ(Image().GetPixel(3, 31), clRed);        // inside the left side (0, 31) .. (0, 69)
  EXPECT_EQ(Image().GetPixel(2, 2), clWhite);
  EXPECT_EQ(Image().GetPixel(110, 110), clRed);     // outside the range
  EXPECT_EQ(F().Canvas().CopyMode, cmSrcCopy);

  struct Case {
    const char* id;
    TPoint kept, whitened;
  } cases[] = {
      {"Ovals1Click", {50, 50}, {1, 1}},
      {"Diamonds1Click", {50, 50}, {5, 5}},
      {"Squares1Click", {1, 1}, {7, 1}},  // cells of 6 x 6
  };
  for (const Case& c : cases) {
    Image().Fill(clRed);
    RunCommand(F(), c.id);
    EXPECT_EQ(Image().GetPixel(c.kept.x, c.kept.y), clRed) << c.id;
    EXPECT_EQ(Image().GetPixel(c.whitened.x, c.whitened.y), clWhite) << c.id;
  }

  // Squares on a range narrower than 16 pixels: no cells, the image stays.
  Image().Fill(clRed);
  F().FRangeRect = {0, 0, 10, 40};
  RunCommand(F(), "Squares1Click");
  EXPECT_EQ(CountColor(Image(), clRed), 120 * 120);
}

TEST_F(ImageTransformTest, UserMaskFromTheImageAndFromTheBrush) {
  // The brush mask: brush colour white, others black.
  UseAll(F(), TBitmap(4, 4));
  Image().SetPixel(1, 1, clRed);
  F().Canvas().Brush.SetColor(clWhite);
  RunCommand(F(), "Brush1Click");
  EXPECT_EQ(Image().GetPixel(1, 1), clBlack);
  EXPECT_EQ(CountColor(Image(), clWhite), 15);
  RunCommand(F(), "MaskfromImage1Click");

  // Stretched over a 40 x 40 range: the black quarter-cell at (10..19) whitens.
  UseAll(F(), TBitmap(40, 40));
  Image().Fill(clRed);
  RunCommand(F(), "UserMask1Click");
  EXPECT_EQ(Image().GetPixel(15, 15), clWhite);
  EXPECT_EQ(Image().GetPixel(25, 25), clRed);

  // A file that cannot be read keeps the mask.
  prompts.Answer(folder.File("missing.png"));
  EXPECT_THROW(RunCommand(F(), "MaskfromFile1Click"), Error);
  Image().Fill(clRed);
  RunCommand(F(), "UserMask1Click");
  EXPECT_EQ(Image().GetPixel(15, 15), clWhite);
}

TEST_F(ImageTransformTest, EveryNewCommandOnTinyAndFlatImages) {
  const char* ids[] = {
      "ByteShiftLeft1Click", "ByteShiftRight1Click", "ShiftUp1Click", "ShiftDown1Click", "Horizontal4Click",
      "Vertical5Click", "Down1Click", "Up1Click", "Left2Click", "Right2Click", "QuadTopLeft1Click", "Wedge1Click",
      "RollColors1Click", "SwapRG1Click", "SwapGB1Click", "SwapRB1Click", "Extrude1Click", "UpRight1Click",
      "DownLeft1Click", "DownRight1Click", "Square1Click", "N33Click", "N43Click", "N52Click", "N102Click",
      "N151Click", "N201Click", "Grayscale1Click", "Spray2Click", "Checkerboard1Click", "Darts1Click",
      "Rectangles1Click", "RoundRectangles1Click", "Horizontal7Click", "Vertical8Click", "Invert1Click",
      "Whirl1Click", "WhirlOut1Click", "WhirlRight1Click", "DoubleWhirl1Click", "WirlWave101Click",
      "WirlWave201Click", "Ripple101Click", "Ripple201Click", "WhirlRevert1Click", "WhirlQuickRevert1Click",
      "WhirlBand251Click", "WhirlRevert2Click", "N21Click", "N42Click", "N82Click", "x21Click", "x41Click",
      "x81Click", "Fluid1Click", "Vertical2Click", "Conical1Click", "Elliptical1Click", "Rounded1Click",
      "Squares1Click", "Ovals1Click", "Diamonds1Click", "Octagon1Click", "UserMask1Click", "MaskfromImage1Click",
      "Brush1Click"};
  for (auto [w, h] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{100, 1}, std::pair{1, 100}, std::pair{1000, 10}})
    for (const char* id : ids) {
      SCOPED_TRACE(std::string(id) + " on " + std::to_string(w) + "x" + std::to_string(h));
      ASSERT_NE(EditorCommands().Find(id), nullptr);
      UseAll(F(), ManyColours(w, h));
      RunCommand(F(), id);
      EXPECT_GE(Image().Width(), 1);
      EXPECT_GE(Image().Height(), 1);
      EXPECT_EQ(Image().PixelFormat(), pf24bit);
    }
}

}  // namespace
}  // namespace kroma::test
