// The Image menu's projections, traces, clips, frames, position and pixel
// format, run as commands on a headless editor.
#include <string>

#include "EditorFixture.h"
#include "core/Canvas.h"
#include "core/Error.h"
#include "editor/Commands.h"
#include "editor/Modules.h"

namespace kroma::test {
namespace {

using ImageRemapTest = EditorTest;

// White with black squares.
TBitmap Squares() {
  // Two black rectangles with white on every side of each, so each has edges for the trace to
  // find.
  TBitmap b(40, 30);
  b.Canvas().Brush.SetColor(clBlack);
  b.Canvas().FillRect({5, 5, 12, 12});
  b.Canvas().FillRect({20, 10, 30, 25});
  return b;
}

// Looks the command up by its id in the editor's command table and asks whether its menu item
// shows checked for this form.
bool Checked(const TKromaF& f, const char* id) { return EditorCommands().Find(id)->Checked(f); }

TEST_F(ImageRemapTest, TraceOutlinesShapesAndLeavesOneColourAlone) {
  TBitmap flat(30, 20);
  flat.Fill(RGB(10, 200, 30));
  Use(F(), flat);
  // A single colour has no edge anywhere, so the trace is expected to hand back the very same
  // pixels.
  RunCommand(F(), "Moire1Click");
  EXPECT_TRUE(SamePixels(Image(), flat));

  const TBitmap squares = Squares();
  Use(F(), squares);
  RunCommand(F(), "Moire1Click");
  // Every square grows by a one-pixel black edge on its four sides, not at the corners.
  TBitmap expected = squares;
  // Drawing the widened and the heightened copy as two separate fills is what leaves the diagonal
  // neighbours, such as (4, 4) for the first square, white.
  expected.Canvas().Brush.SetColor(clBlack);
  for (const TRect& r : {TRect{5, 5, 12, 12}, TRect{20, 10, 30, 25}}) {
    expected.Canvas().FillRect({r.Left - 1, r.Top, r.Right + 1, r.Bottom});
    expected.Canvas().FillRect({r.Left, r.Top - 1, r.Right, r.Bottom + 1});
  }
  EXPECT_TRUE(SamePixels(Image(), expected));

  // Another grey, and only inside the range.
  Use(F(), squares);
  // The answer sets the grey level of the edge, so traced pixels come out as RGB(128, 128, 128)
  // instead of black.
  prompts.Answer("128");
  RunCommand(F(), "ColorByte1Click");
  // The range covers columns 0 to 14 only: the first square's left edge at x = 4 lies inside and
  // turns grey, while the second square's left edge at x = 19 lies outside and stays white.
  F().FRangeRect = {0, 0, 15, 30};
  RunCommand(F(), "TraceRange1Click");
  EXPECT_EQ(Image().GetPixel(4, 8), RGB(128, 128, 128));
  EXPECT_EQ(Image().GetPixel(19, 15), clWhite);
}

TEST_F(ImageRemapTest, TraceBoxesKeepTheirValueForBadAnswers) {
  struct Case {
    const char* id;
    const char* answer;
    int expected;
  } cases[] = {
      {"ColorByte1Click", "200", 200}, {"ColorByte1Click", "256", 200}, {"ColorByte1Click", "x", 200},
      {"ColorByte1Click", "0", 0},     {"TraceIntensityClick", "15", 15}, {"TraceIntensityClick", "0", 15},
      {"TraceIntensityClick", "2", 2}, {"TraceIntensityClick", "-3", 2},
  };
  // The cases share one form and run in order, so a refused answer expects what the previous
  // accepted case left: 256 and x leave 200, 0 for intensity leaves 15, and -3 leaves 2.
  for (const Case& c : cases) {
    prompts.Answer(c.answer);
    RunCommand(F(), c.id);
    const int value = std::string(c.id) == "ColorByte1Click" ? F().FTraceColorByte : F().FTraceIntensity;
    EXPECT_EQ(value, c.expected) << c.id << " " << c.answer;
  }
  // The last prompt logged is the intensity box of the final case, and its text gives the accepted
  // range.
  EXPECT_EQ(prompts.Log().back().Caption, "Kroma Trace");
  EXPECT_EQ(prompts.Log().back().Text, "Enter Trace Intensity (1..15)");
}

TEST_F(ImageRemapTest, ProjectionSettingsAndAOnePixelImage) {
  prompts.Answer("0.5");
  RunCommand(F(), "Factor1Click");
  EXPECT_EQ(F().FProjectionFactor, 0.5);
  // The box offered 0.75 as its default text, while the answer given set 0.5.
  EXPECT_EQ(prompts.Log().back().DefaultText, "0.75");
  // Too small, too large or not a number: each is refused and the factor keeps 0.5.
  for (const char* bad : {"0.05", "1.5", "half"}) {
    prompts.Answer(bad);
    RunCommand(F(), "Factor1Click");
    EXPECT_EQ(F().FProjectionFactor, 0.5) << bad;
  }
  // RetainBorders starts unchecked and Sinus checked; running Sinus flips the flag off.
  EXPECT_FALSE(Checked(F(), "RetainBorders1Click"));
  EXPECT_TRUE(Checked(F(), "Sinus1Click"));
  RunCommand(F(), "Sinus1Click");
  EXPECT_FALSE(F().FSinus);

  // A one-column, 50-row image, and below a one-row image, are each expected to come back from the
  // projections unchanged.
  const TBitmap line = ManyColours(1, 50);
  for (const char* id : {"Globe2Click", "CylinderVertical1Click"}) {
    Use(F(), line);
    RunCommand(F(), id);
    EXPECT_TRUE(SamePixels(Image(), line)) << id;
  }
  const TBitmap row = ManyColours(50, 1);
  Use(F(), row);
  RunCommand(F(), "CylinderHorizontal1Click");
  EXPECT_TRUE(SamePixels(Image(), row));
}

TEST_F(ImageRemapTest, ClipsWhitenEverythingOutsideTheShape) {
  const TBitmap picture = ManyColours(61, 41);
  // For both shapes the middle pixel (30, 20) of the 61 x 41 picture keeps its colour and the two
  // opposite corners turn white.
  for (const char* id : {"Ellipse4Click", "Diamond3Click"}) {
    Use(F(), picture);
    RunCommand(F(), id);
    EXPECT_EQ(Image().GetPixel(30, 20), picture.GetPixel(30, 20)) << id;
    EXPECT_EQ(Image().GetPixel(0, 0), clWhite) << id;
    EXPECT_EQ(Image().GetPixel(60, 40), clWhite) << id;
  }
  // The ellipse reaches the middle of each edge, the diamond's corners stop short of (5, 5).
  EXPECT_EQ(Image().GetPixel(5, 5), clWhite);
  EXPECT_EQ(Image().GetPixel(30, 1), picture.GetPixel(30, 1));
}

TEST_F(ImageRemapTest, FramesSplitTheImageIntoEqualStrips) {
  const TBitmap picture = ManyColours(100, 20);
  Use(F(), picture);
  // 0 and 51 are refused and x counts as 1, so after all three answers the count is 1.
  for (const char* bad : {"0", "51", "x"}) {  // text that is no number counts as 1
    prompts.Answer(bad);
    RunCommand(F(), "Set1Click");
  }
  EXPECT_EQ(F().FFrameCount, 1);
  prompts.Answer("3");
  RunCommand(F(), "Set1Click");
  EXPECT_EQ(F().FFrameCount, 3);

  // Before a Go, Clip and Paste Clip do nothing.
  F().FRangeRect = {1, 1, 2, 2};
  RunCommand(F(), "Clip1Click");
  RunCommand(F(), "PasteClip1Click");
  EXPECT_EQ(F().FRangeRect, (TRect{1, 1, 2, 2}));
  EXPECT_TRUE(SamePixels(Image(), picture));

  // Frame numbers below 1 or above the count of 3 are refused and the current frame stays 0.
  for (const char* refused : {"0", "-2", "4"}) {
    prompts.Answer(refused);
    RunCommand(F(), "Go1Click");
    EXPECT_EQ(F().FCurrentFrame, 0) << refused;
  }
  prompts.Answer("2");
  RunCommand(F(), "Go1Click");
  EXPECT_EQ(F().FCurrentFrame, 2);
  EXPECT_TRUE(F().FFrameMarkers.Visible);
  // With 3 frames on 100 columns each frame is 100 / 3 = 33 wide, so frame 2 spans columns 33 up
  // to 66.
  EXPECT_EQ(F().FFrameMarkers.Left, 33);
  EXPECT_EQ(F().FFrameMarkers.Right, 66);
  EXPECT_EQ(F().FFrameMarkers.Hint, "2");
  RunCommand(F(), "Clip1Click");
  // Clip takes the current frame, over all 20 rows, as the range.
  EXPECT_EQ(F().FRangeRect, (TRect{33, 0, 66, 20}));

  // Frame 2 onto frame 3.
  prompts.Answer("3");
  RunCommand(F(), "Go1Click");
  RunCommand(F(), "PasteClip1Click");
  // Frame 2's 33 columns, taken by Clip, land on frame 3's columns 66 to 98.
  for (int x = 0; x < 33; ++x) EXPECT_EQ(Image().GetPixel(66 + x, 7), picture.GetPixel(33 + x, 7)) << x;
  EXPECT_EQ(Image().GetPixel(99, 7), picture.GetPixel(99, 7));  // the last column belongs to no frame
  RunCommand(F(), "Hide1Click");
  EXPECT_FALSE(F().FFrameMarkers.Visible);

  // A frame under one column is refused.
  Use(F(), ManyColours(2, 5));
  prompts.Answer("1");
  EXPECT_THROW(RunCommand(F(), "Go1Click"), Error);
  prompts.Answer("5");
  EXPECT_THROW(RunCommand(F(), "Set1Click"), Error);
  EXPECT_EQ(F().FFrameCount, 3);
}

TEST_F(ImageRemapTest, SaveAsBmpsWritesEveryFrame) {
  Use(F(), ManyColours(100, 20));
  // Set to 8-bit before the copy, so shown holds the pixels as the 8-bit image gives them.
  Image().SetPixelFormat(pf8bit);  // the files are 24-bit whatever the image
  const TBitmap shown = Image();
  F().FFrameCount = 3;
  // The extension of the answer is dropped and frame n goes to strip<n>.bmp, n counting from 1.
  prompts.Answer(folder.File("strip.png"));
  RunCommand(F(), "SaveAsBMPs1Click");
  for (int n = 1; n <= 3; ++n) {
    TBitmap frame;
    frame.LoadFromFile(folder.File("strip" + std::to_string(n) + ".bmp"));
    EXPECT_EQ(frame.PixelFormat(), pf24bit);
    ASSERT_EQ(frame.Width(), 33);
    ASSERT_EQ(frame.Height(), 20);
    // Every eighth column of frame n matches the shown image 33 (n - 1) columns further right.
    for (int x = 0; x < 33; x += 8) EXPECT_EQ(frame.GetPixel(x, 9), shown.GetPixel(33 * (n - 1) + x, 9)) << n;
  }
  EXPECT_FALSE(std::filesystem::exists(folder.File("strip4.bmp")));
  prompts.Answer(std::nullopt);  // cancelled: nothing written
  // strip1.bmp is removed first, so its absence afterwards shows that the cancelled save wrote
  // nothing.
  std::filesystem::remove(folder.File("strip1.bmp"));
  RunCommand(F(), "SaveAsBMPs1Click");
  EXPECT_FALSE(std::filesystem::exists(folder.File("strip1.bmp")));
}

TEST_F(ImageRemapTest, PixelFormatAndPosition) {
  Use(F(), ManyColours(30, 30));
  // Each format command converts the image and moves the menu check to itself.
  RunCommand(F(), "N4bit1Click");
  EXPECT_EQ(Image().PixelFormat(), pf4bit);
  EXPECT_TRUE(Checked(F(), "N4bit1Click"));
  EXPECT_FALSE(Checked(F(), "N24bit1Click"));
  RunCommand(F(), "N16bit1Click");
  EXPECT_EQ(Image().PixelFormat(), pf16bit);
  RunCommand(F(), "Center2Click");  // only chooses: the format stays
  EXPECT_EQ(Image().PixelFormat(), pf16bit);
  EXPECT_EQ(F().FImagePlacement, TImagePlacement::Center);
  RunCommand(F(), "TopCenter1Click");
  EXPECT_EQ(F().FImagePlacement, TImagePlacement::TopCenter);
  RunCommand(F(), "Moire1Click");  // work on the pixels widens the image first
  EXPECT_TRUE(Checked(F(), "N24bit1Click"));
}

}  // namespace
}  // namespace kroma::test
