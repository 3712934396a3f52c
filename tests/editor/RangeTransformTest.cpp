// The Range menu's transforms, run as commands on a headless editor.
#include <string>

#include "EditorFixture.h"
#include "core/Canvas.h"
#include "core/Error.h"
#include "editor/Commands.h"
#include "effects/Whirl.h"

namespace kroma::test {
namespace {

// Each test prepares through Start, which sets the work image and then the range the commands act
// on, and compares regions with Part.
class RangeTransformTest : public EditorTest {
 protected:
  // The picture as the work image with `range` chosen.
  void Start(const TBitmap& picture, const TRect& range) {
    Use(F(), picture);
    F().FRangeRect = range;
  }
  // The pixels of `from` inside r, as a picture.
  static TBitmap Part(const TBitmap& from, const TRect& r) {
    // The copy reads from's pixels offset by r.Left and r.Top, taking r as lying inside from.
    TBitmap part(r.Width(), r.Height());
    for (int y = 0; y < r.Height(); ++y)
      for (int x = 0; x < r.Width(); ++x) part.SetPixel(x, y, from.GetPixel(r.Left + x, r.Top + y));
    return part;
  }
};

TEST_F(RangeTransformTest, LogicCombinesEveryByteWithTheColour) {
  struct Case {
    const char* id;
    TColor before, after;
  } cases[] = {
      {"Green2Click", RGB(0xC3, 0xA5, 0x5A), RGB(0, 0x80, 0)},  // green 128: only its top bit
      {"Red2Click", RGB(0xC3, 0xA5, 0x5A), RGB(0xC3, 0, 0)},
      {"Red3Click", clWhite, clRed},                             // (not r) or k
      {"Blue3Click", RGB(0x0F, 0xF0, 0x00), RGB(0xF0, 0x0F, 0xFF)},
      {"Blue4Click", RGB(0x12, 0x34, 0x56), RGB(0x12, 0x34, 0xA9)},  // xor
  };
  // Each case fills a 20 x 20 picture and uses the range 5..15. (5, 5) and (14, 14) lie inside it,
  // and (15, 15) sits on the exclusive right and bottom edges. For Blue4Click, blue 0x56 xor 0xFF
  // gives 0xA9 while red and green stay.
  for (const Case& c : cases) {
    TBitmap picture(20, 20);
    picture.Fill(c.before);
    Start(picture, {5, 5, 15, 15});
    RunCommand(F(), c.id);
    EXPECT_EQ(Image().GetPixel(5, 5), c.after) << c.id;
    EXPECT_EQ(Image().GetPixel(14, 14), c.after) << c.id;
    EXPECT_EQ(Image().GetPixel(15, 15), c.before) << c.id << ": the right and bottom edges stay out";
  }
  const TBitmap many = ManyColours(40, 30);
  Start(many, {3, 4, 33, 24});
  // The blue xor applied twice restores every byte, so the second run must bring back the original
  // picture.
  RunCommand(F(), "Blue4Click");
  EXPECT_FALSE(SamePixels(Image(), many));
  RunCommand(F(), "Blue4Click");
  EXPECT_TRUE(SamePixels(Image(), many));
}

TEST_F(RangeTransformTest, UserLogicTakesTheDialogsColourAndCancelChangesNothing) {
  TBitmap picture(10, 10);
  Start(picture, {0, 0, 10, 10});
  // A cancelled colour dialog must leave the new white bitmap white.
  prompts.Answer(std::nullopt);
  RunCommand(F(), "User3Click");
  EXPECT_EQ(Image().GetPixel(3, 3), clWhite);
  prompts.Answer("#00FF00");
  RunCommand(F(), "User3Click");
  // From white, the answer 00FF00 yields FF00FF: the green byte is cleared and red and blue stay.
  EXPECT_EQ(Image().GetPixel(3, 3), RGB(0xFF, 0, 0xFF));
}

TEST_F(RangeTransformTest, MirrorDoublesTheRangeDownButNeverPastTheImage) {
  const TBitmap picture = ManyColours(60, 100);
  Start(picture, {0, 10, 50, 30});
  // The range 10..30 (20 rows) doubles to 10..50, and row 49 - r takes row 10 + r.
  RunCommand(F(), "Mirror1Click");
  EXPECT_EQ(F().FRangeRect, (TRect{0, 10, 50, 50}));
  for (int r = 0; r < 20; ++r) {
    EXPECT_EQ(Image().GetPixel(7, 10 + r), picture.GetPixel(7, 10 + r));
    EXPECT_EQ(Image().GetPixel(7, 49 - r), picture.GetPixel(7, 10 + r)) << "row " << 49 - r;
  }
  EXPECT_EQ(Image().GetPixel(55, 45), picture.GetPixel(55, 45));  // right of the range
  EXPECT_EQ(Image().GetPixel(7, 50), picture.GetPixel(7, 50));    // below it
  // Sixteen presses reach the image's bottom. There the range ends at 100, and the mirror takes
  // half the rows from Top, (100 - 10) / 2 = 45. So rows 10..54 reflect onto 99..55, which maps y
  // to 109 - y.
  for (int i = 0; i < 16; ++i) RunCommand(F(), "Mirror1Click");
  EXPECT_EQ(F().FRangeRect, (TRect{0, 10, 50, 100}));
  // The last press mirrored rows 10 .. 54 over rows 99 .. 55.
  for (int y = 10; y < 55; ++y) EXPECT_EQ(Image().GetPixel(20, 109 - y), Image().GetPixel(20, y)) << y;
}

TEST_F(RangeTransformTest, SplitMovesTheLowerHalfAsOneBlockAndWhitensTheGap) {
  const TBitmap picture = ManyColours(200, 200);
  Start(picture, {0, 0, 99, 99});
  // With the default offset of 20, the lower part starts at 0 + ceil(99 / 2) = 50. Rows 50..98
  // land on 70..118, and the vacated rows 50..69 become white.
  RunCommand(F(), "Vertical4Click");
  for (int y = 50; y <= 98; ++y)
    for (int x : {0, 40, 98}) ASSERT_EQ(Image().GetPixel(x, y + 20), picture.GetPixel(x, y)) << x << "," << y;
  for (int y = 50; y < 70; ++y) EXPECT_EQ(Image().GetPixel(10, y), clWhite);
  EXPECT_EQ(Image().GetPixel(99, 80), picture.GetPixel(99, 80));  // the column right of the range stays
  EXPECT_EQ(Image().GetPixel(10, 49), picture.GetPixel(10, 49));

  Start(picture, {10, 0, 31, 5});  // 21 columns: the right part starts at 10 + 11 = 21
  F().FSplitOffset = 3;
  F().Canvas().Brush.SetColor(clRed);
  // The gap is white although the brush is red, and the brush colour is left as set.
  RunCommand(F(), "Horizontal3Click");
  for (int x = 21; x < 31; ++x) EXPECT_EQ(Image().GetPixel(x + 3, 2), picture.GetPixel(x, 2)) << x;
  for (int x = 21; x < 24; ++x) EXPECT_EQ(Image().GetPixel(x, 2), clWhite);
  EXPECT_EQ(Image().GetPixel(20, 2), picture.GetPixel(20, 2));
  EXPECT_EQ(F().Canvas().Brush.Color(), clRed);
}

TEST_F(RangeTransformTest, SplitOffsetBox) {
  struct Case {
    const char* answer;
    int offset;
  } cases[] = {{"35", 35}, {"0", 35}, {"51", 35}, {"1", 1}, {"abc", 20}};
  // Answers outside 1..50 ("0", "51") keep the previous offset. A non-number sets 20.
  for (const Case& c : cases) {
    prompts.Answer(c.answer);
    RunCommand(F(), "SetOffset1Click");
    EXPECT_EQ(F().FSplitOffset, c.offset) << c.answer;
  }
  EXPECT_EQ(prompts.Log().back().Caption, "Kroma Range");
  EXPECT_EQ(prompts.Log().back().Text, "Enter Split Offset (1..50):");
}

TEST_F(RangeTransformTest, TilesRepeatTheRangeOverTheImage) {
  const TBitmap picture = ManyColours(50, 40);
  Start(picture, {3, 2, 6, 4});  // a 3 x 2 tile
  // Tiles are laid from the image origin, so pixel (x, y) takes the range pixel (3 + x % 3, 2 + y
  // % 2).
  RunCommand(F(), "Tile1Click");
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 50; ++x)
      ASSERT_EQ(Image().GetPixel(x, y), picture.GetPixel(3 + x % 3, 2 + y % 2)) << x << "," << y;

  // With another copy mode every tile combines with what it covers.
  Start(picture, {3, 2, 6, 4});
  F().Canvas().CopyMode = cmSrcInvert;
  // With cmSrcInvert each tile xors with the original pixel it covers. The mode is reset
  // afterwards so later steps copy plainly.
  RunCommand(F(), "Tile1Click");
  for (int y = 0; y < 40; y += 7)
    for (int x = 0; x < 50; x += 5)
      EXPECT_EQ(Image().GetPixel(x, y), picture.GetPixel(x, y) ^ picture.GetPixel(3 + x % 3, 2 + y % 2));
  F().Canvas().CopyMode = cmSrcCopy;

  // The range is larger than the image on every side, so tiling yields the image unchanged.
  Start(picture, {-10, -10, 80, 70});  // larger than the image: one tile, the image itself
  RunCommand(F(), "Tile1Click");
  EXPECT_TRUE(SamePixels(Image(), picture));
}

TEST_F(RangeTransformTest, DiagonalAndBorderTiles) {
  TBitmap picture(10, 9);
  picture.Canvas().Brush.SetColor(clRed);
  picture.Canvas().FillRect({0, 0, 2, 2});
  // Diagonal: a staircase (0, 0), (2, 2), ... (8, 8); then y = 10 ends it.
  Start(picture, {0, 0, 2, 2});
  // The 2 x 2 red tile is stamped at (0, 0), (2, 2) .. (8, 8), so a pixel is red exactly when x /
  // 2 equals y / 2.
  RunCommand(F(), "Random1Click");
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 10; ++x) EXPECT_EQ(Image().GetPixel(x, y) == clRed, x / 2 == y / 2) << x << "," << y;
  // Borders: along the top and bottom rows (y 0 and 7), then down the sides (x 0 and 8).
  Start(picture, {0, 0, 2, 2});
  RunCommand(F(), "All1Click");
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 10; ++x) {
      // The bottom row of tiles sits at 9 - 2 = 7 and the right column at 10 - 2 = 8, so all edge
      // pixels become red.
      const bool edge = y < 2 || y >= 7 || x < 2 || x >= 8;
      EXPECT_EQ(Image().GetPixel(x, y) == clRed, edge) << x << "," << y;
    }
  Start(picture, {0, 0, 2, 2});
  RunCommand(F(), "Vertical3Click");
  // Only the bottom-right corner is tested here: (9, 8) turns red while (4, 8) on the same row
  // stays white.
  EXPECT_EQ(Image().GetPixel(9, 8), clRed);
  EXPECT_EQ(Image().GetPixel(4, 8), clWhite);
}

TEST_F(RangeTransformTest, StretchReduceMagnifyAndWhirlStayWhereTheySay) {
  const TBitmap picture = ManyColours(100, 80);
  const TRect small{10, 10, 20, 20};
  Start(picture, small);
  // Reduce draws the whole picture shrunk into the 10 x 10 range, leaves (20, 20) outside it
  // untouched and keeps the range.
  RunCommand(F(), "Reduce2Click");
  TBitmap shrunk(10, 10);
  shrunk.Canvas().StretchDraw(shrunk.BoundsRect(), picture);
  EXPECT_TRUE(SamePixels(Part(Image(), small), shrunk));
  EXPECT_EQ(Image().GetPixel(20, 20), picture.GetPixel(20, 20));
  EXPECT_EQ(F().FRangeRect, small);

  Start(picture, small);
  // Mozaic stretches the range's pixels over the whole 100 x 80 image.
  RunCommand(F(), "Mozaic1Click");
  TBitmap stretched(100, 80);
  stretched.Canvas().StretchDraw(stretched.BoundsRect(), Part(picture, small));
  EXPECT_TRUE(SamePixels(Image(), stretched));

  Start(picture, {0, 0, 100, 80});
  F().Canvas().CopyMode = cmSrcInvert;
  RunCommand(F(), "Magnify1Click");
  EXPECT_EQ(F().Canvas().CopyMode, cmSrcCopy);  // left at plain copy
  // With the full range, (0, 0) shows the picture's (25, 20), which is 100 / 4 and 80 / 4 in from
  // the corner.
  EXPECT_EQ(Image().GetPixel(0, 0), picture.GetPixel(25, 20));

  const TRect range{30, 20, 70, 50};
  Start(picture, range);
  RunCommand(F(), "WhirlIn1Click");
  // 20 and 15 are the centre of the 40 x 30 part, and the editor's own FTurnTable is passed so the
  // angles match.
  const TBitmap turned = WhirlBitmap(Part(picture, range), 20, 15, 0, F().FTurnTable);
  EXPECT_TRUE(SamePixels(Part(Image(), range), turned));
  EXPECT_EQ(Image().GetPixel(29, 20), picture.GetPixel(29, 20));
}

TEST_F(RangeTransformTest, SquareChangesOnlyTheRectangle) {
  Start(ManyColours(100, 100), {10, 10, 40, 20});
  F().selector.Bounds = {1, 1, 2, 2};
  // The 30 x 10 range takes its width as height, giving rows 10..40. The selector bounds must not
  // move.
  RunCommand(F(), "toHeight1Click");
  EXPECT_EQ(F().FRangeRect, (TRect{10, 10, 40, 40}));
  F().FRangeRect = {40, 20, 10, 10};  // dragged up and left
  RunCommand(F(), "toWidth1Click");
  // The reversed rectangle is normalised to 10..40 by 10..20 first, and its height of 10 then sets
  // the width.
  EXPECT_EQ(F().FRangeRect, (TRect{10, 10, 20, 20}));
  EXPECT_EQ(F().selector.Bounds, (TRect{1, 1, 2, 2}));
}

TEST_F(RangeTransformTest, EveryCommandRefusesARangeWithoutPixels) {
  const TBitmap picture = ManyColours(30, 20);
  const char* ids[] = {"Red2Click",       "Blue3Click",     "Green4Click",   "User1Click",    "toHeight1Click",
                       "toWidth1Click",   "WhirlIn1Click",  "Magnify1Click", "Tile1Click",    "Random1Click",
                       "All1Click",       "Horizontal2Click", "Vertical3Click", "Mirror1Click", "Mozaic1Click",
                       "Reduce2Click",    "Vertical4Click", "Horizontal3Click"};
  // The first range has zero width, and the second lies wholly right of the 30-wide image. Every
  // command must throw and leave both the image and the range as they were.
  for (const TRect& empty : {TRect{5, 5, 5, 15}, TRect{40, 0, 60, 20}}) {
    for (const char* id : ids) {
      Start(picture, empty);
      EXPECT_THROW(RunCommand(F(), id), Error) << id;
      EXPECT_TRUE(SamePixels(Image(), picture)) << id;
      EXPECT_EQ(F().FRangeRect, empty) << id;
    }
  }
}

}  // namespace
}  // namespace kroma::test
