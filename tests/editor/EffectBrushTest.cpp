// The effect, morph and zoom brushes through the editor's mouse phases.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "EditorFixture.h"
#include "core/Canvas.h"
#include "editor/Commands.h"
#include "editor/brushes/BrushLever.h"

namespace kroma::test {
namespace {

using EffectBrushTest = EditorTest;

TEST(BrushLever, AnglesRadiiAndAmounts) {
  constexpr double kPi = std::numbers::pi;
  struct Case {
    TPoint pointer;  // from the centre (100, 100)
    int radius, tone, twist;
    double fisheye, rimple;
  } cases[] = {
      // Straight down: dx = 0 counts as 0.01, just below a quarter turn.
      {{100, 140}, 40, 50, 13, 0.75, 6},
      // Left along the row: a half turn.
      {{60, 100}, 40, 100, 26, 0.99, 11},
      // Right: no turn.
      {{140, 100}, 40, 0, 1, 0.55, 1},
      // Up: a negative quarter turn.
      {{100, 60}, 40, -50, 13, 0.55, -4},
      // Three pixels away: the radius is still 10.
      {{103, 100}, 10, 0, 1, 0.55, 1},
  };
  for (const Case& c : cases) {
    const TBrushLever lever = BrushLever({100, 100}, c.pointer);
    SCOPED_TRACE(std::to_string(c.pointer.x) + "," + std::to_string(c.pointer.y));
    EXPECT_EQ(lever.Radius, c.radius);
    EXPECT_EQ(ToneAmount(lever.Theta), c.tone);
    EXPECT_EQ(TwistAmount(lever.Theta), c.twist);
    EXPECT_NEAR(FisheyeFixedAmount(lever.Theta), c.fisheye, 1e-4);
    EXPECT_NEAR(RimpleAmount(lever.Theta), c.rimple, 1e-3);
  }
  EXPECT_LT(BrushLever({0, 0}, {0, 40}).Theta, kPi / 2);
  EXPECT_EQ(BrushLever({0, 0}, {2000000000, -2000000000}).Radius, kMaxBrushRadius);
  // A stretch at 0 degrees takes a 10-pixel strip; wide angles the whole square.
  EXPECT_EQ(StretchHalfWidth(0, 40), 5);
  EXPECT_EQ(StretchHalfWidth(-90, 40), 20);
  EXPECT_EQ(StretchHalfWidth(180, 40), 40);
  EXPECT_EQ(StretchHalfWidth(1000, 40), 40);
}

// Every brush of the lever kind, by its command.
const std::vector<std::string>& LeverBrushes() {
  static const std::vector<std::string> ids = {
      "BrightBrushClick",    "Contrastbr1Click",      "SaturationbrClick",    "FisheyeFixed1Click",
      "Twist1Click",         "rotBrush1Click",        "Rimple1Click",         "StretchVertOval1Click",
      "StretchHorOval1Click", "SqueezeHor1Click",     "SqueezeTop1Click",     "SqueezeBottom1Click",
      "SqueezeDiamond1Click", "SqueezeWaste1Click",   "SqueezeRound1Click",   "SqueezeRound21Click",
      "SplitRound1Click",    "SplitWaste1Click"};
  return ids;
}

// Stripes and a gradient: every brush has something to move.
TBitmap Picture(int w, int h) {
  TBitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, RGB((x * 9) % 256, (y * 5) % 256, ((x / 4 + y / 4) % 2) * 200));
  return b;
}

class EffectBrushDrag : public EffectBrushTest {
 protected:
  // Press at `from`, move through `moves`, release at the last.
  TBitmap Drag(const std::string& id, const TBitmap& picture, TPoint from, const std::vector<TPoint>& moves) {
    Use(F(), picture);
    RunCommand(F(), id);
    Press(from.x, from.y);
    for (TPoint p : moves) Move(p.x, p.y);
    Release(moves.back().x, moves.back().y);
    return Image();
  }
};

TEST_F(EffectBrushDrag, EveryMoveStartsAgainFromThePictureOfThePress) {
  const TBitmap picture = Picture(120, 90);
  for (const std::string& id : LeverBrushes()) {
    SCOPED_TRACE(id);
    const TBitmap last = Drag(id, picture, {60, 45}, {{90, 60}});
    EXPECT_FALSE(SamePixels(last, picture));
    // A large radius, then a small one, then the last move again.
    EXPECT_TRUE(SamePixels(Drag(id, picture, {60, 45}, {{110, 5}, {62, 48}, {90, 60}}), last));
    EXPECT_TRUE(SamePixels(Drag(id, picture, {60, 45}, {{5, 5}, {90, 60}}), last));
  }
}

TEST_F(EffectBrushDrag, BoxStretchesLeaveTheirEarlierSquares) {
  const TBitmap picture = Picture(120, 90);
  for (const char* id : {"StretchVertBox1Click", "StretchHorBox1Click"}) {
    const TBitmap last = Drag(id, picture, {60, 45}, {{40, 70}});
    const TBitmap both = Drag(id, picture, {60, 45}, {{115, 45}, {40, 70}});
    EXPECT_FALSE(SamePixels(both, last)) << id;
    EXPECT_EQ(both.GetPixel(2, 45), last.GetPixel(2, 45)) << id;  // outside either square
  }
  // A negative angle stretches as much as its size.
  EXPECT_TRUE(SamePixels(Drag("StretchHorOval1Click", picture, {60, 45}, {{60, 15}}),
                         Drag("StretchHorOval1Click", picture, {60, 45}, {{60, 75}})));
}

TEST_F(EffectBrushTest, WhiteResultsAreWrittenAndUnwrittenPixelsShowThePress) {
  // Contrast 100 (a drag to the left) turns 250 into 255: it must show.
  TBitmap grey(60, 60);
  grey.Fill(RGB(250, 250, 250));
  Use(F(), grey);
  RunCommand(F(), "Contrastbr1Click");
  Drag({30, 30}, {10, 30});
  EXPECT_EQ(Image().GetPixel(30, 30), clWhite);
  EXPECT_EQ(Image().GetPixel(30, 9), RGB(250, 250, 250));  // outside the circle of radius 20

  // Squeeze Hor keeps the picture of the press left of its span.
  const TBitmap picture = Picture(100, 100);
  Use(F(), picture);
  RunCommand(F(), "SqueezeHor1Click");
  Drag({50, 50}, {85, 70});  // radius 40, 30 degrees: rows squeezed into columns 40 .. 59
  EXPECT_EQ(Image().GetPixel(15, 50), picture.GetPixel(15, 50));
  EXPECT_FALSE(SamePixels(Image(), picture));
}

TEST_F(EffectBrushDrag, DragsFarOffTheImageAndNarrowImages) {
  const TBitmap small = Picture(20, 20);
  std::vector<std::string> ids = LeverBrushes();
  ids.insert(ids.end(), {"StretchVertBox1Click", "StretchHorBox1Click", "Fisheye1Click", "plasmabrClick",
                         "ZoomKeep1Click"});
  const auto start = std::chrono::steady_clock::now();
  for (const std::string& id : ids) {
    SCOPED_TRACE(id);
    for (TPoint far : {TPoint{100000, 50000}, TPoint{-3000000, 7}, TPoint{10, 2000000000}}) {
      Drag(id, small, {10, 10}, {far, {far.x / 2, far.y / 2}});
      EXPECT_EQ(Image().Width(), 20);
    }
    // 15 pixels wide with radius 10: the square ends before the last column.
    const TBitmap narrow = Picture(15, 40);
    const TBitmap out = Drag(id, narrow, {7, 20}, {{7, 30}});
    if (id != "plasmabrClick" && id != "ZoomKeep1Click" && id != "Fisheye1Click") {
      for (int y = 0; y < 40; ++y) ASSERT_EQ(out.GetPixel(14, y), narrow.GetPixel(14, y)) << y;
    }
  }
  // Nothing the size of the drag is made: all of it is quick.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
}

TEST_F(EffectBrushTest, RimpleAtBothEndsOfItsAmounts) {
  const TBitmap picture = Picture(80, 80);
  for (TPoint to : {TPoint{70, 40}, TPoint{10, 40}}) {  // amounts 1 and 11
    Use(F(), picture);
    RunCommand(F(), "Rimple1Click");
    Drag({40, 40}, to);
    EXPECT_FALSE(SamePixels(Image(), picture));
    EXPECT_EQ(Image().GetPixel(5, 5), picture.GetPixel(5, 5));  // outside the circle
  }
}

TEST_F(EffectBrushTest, ZoomBrushesMagnifyAndGiveBackOrKeep) {
  const TBitmap picture = Picture(100, 80);
  Use(F(), picture);
  F().Canvas().Pen.Width = 10;
  RunCommand(F(), "plasmabrClick");
  Press(50, 40);
  Move(50, 40);
  // The square (40, 30) .. (60, 50), 21 pixels a side, over the whole image.
  EXPECT_EQ(Image().GetPixel(0, 0), picture.GetPixel(40, 30));
  EXPECT_EQ(F().FZoomRect, (TRect{40, 30, 60, 50}));
  Move(-500, -500);  // off the picture: nothing new
  Release(-500, -500);
  EXPECT_TRUE(SamePixels(Image(), picture));

  // Zoom In (F7) keeps the magnification for retouching, Zoom Out puts it back.
  RunCommand(F(), "ZoomIn1Click");
  EXPECT_EQ(F().FToolKey, "zoomkeepbrush");
  EXPECT_EQ(F().Canvas().Pen.Width, 50);
  F().Canvas().Pen.Width = 10;
  Press(50, 40);
  Move(50, 40);
  Release(50, 40);
  EXPECT_EQ(F().FToolKey, "freehand");
  EXPECT_EQ(F().Canvas().Pen.Width, 2);
  EXPECT_FALSE(SamePixels(Image(), picture));
  RunCommand(F(), "ZoomOut1Click");
  EXPECT_EQ(Image().GetPixel(0, 0), picture.GetPixel(0, 0));
  EXPECT_EQ(Image().GetPixel(99, 79), picture.GetPixel(99, 79));

  // A new image drops the zoom source: Zoom Out changes nothing then.
  RunCommand(F(), "ZoomIn1Click");
  Press(50, 40);
  Move(50, 40);
  Release(50, 40);
  RunCommand(F(), "ClearDefault1Click");
  const TBitmap cleared = Image();
  RunCommand(F(), "ZoomUpdate1Click");
  EXPECT_TRUE(SamePixels(Image(), cleared));
}

}  // namespace
}  // namespace kroma::test
