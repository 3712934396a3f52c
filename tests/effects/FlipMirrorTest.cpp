/*
 * Checks the flip, mirror and roll filters on bitmaps one pixel high or wide, whose values are
 * easy to read back. It then checks that flipping twice gives back a whole noise image. Finally it
 * compares the top-left quarter mirror and the wedge against loops written out in the test. Pixels
 * are written and read through the testing helpers, and SameImage compares whole images.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestImages.h"
#include "effects/FlipMirror.h"
#include "effects/ImageShifts.h"

namespace kroma {
namespace {

using Values = std::vector<int>;

// Mirrors keep one half and reflect it onto the other, so {1, 2, 3, 4} right gives {1, 2, 2, 1},
// and an odd length keeps its centre. Up and Left keep the second half instead. Rolls move every
// pixel by one and wrap the end round.
TEST(FlipMirror, RowsAndColumnsOfOddAndEvenLength) {
  struct Case {
    void (*filter)(TBitmap&);
    bool alongRow;
    Values in, out;
  } cases[] = {
      {FxMirrorRight, true, {1, 2, 3, 4}, {1, 2, 2, 1}},
      {FxMirrorRight, true, {1, 2, 3, 4, 5}, {1, 2, 3, 2, 1}},
      {FxMirrorRight, true, {7}, {7}},
      {FxMirrorDown, false, {1, 2, 3, 4}, {1, 2, 2, 1}},
      {FxMirrorDown, false, {1, 2, 3, 4, 5}, {1, 2, 3, 2, 1}},
      {FxMirrorDown, false, {1, 2}, {1, 1}},
      {FxFlipRight, true, {1, 2, 3, 4}, {4, 3, 2, 1}},
      {FxFlipRight, true, {1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}},
      {FxFlipDown, false, {1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}},
      {FxFlipDown, false, {7}, {7}},
      {FxMirrorUp, false, {1, 2, 3, 4, 5}, {5, 4, 3, 4, 5}},
      {FxMirrorUp, false, {1, 2, 3, 4}, {4, 3, 3, 4}},
      {FxMirrorLeft, true, {1, 2, 3, 4, 5}, {5, 4, 3, 4, 5}},
      {FxMirrorLeft, true, {1, 2}, {2, 2}},
      {FxRollLeft, true, {1, 2, 3, 4}, {2, 3, 4, 1}},
      {FxRollRight, true, {1, 2, 3, 4}, {4, 1, 2, 3}},
      {FxRollLeft, true, {7}, {7}},
      {FxRollUp, false, {1, 2, 3}, {2, 3, 1}},
      {FxRollDown, false, {1, 2, 3}, {3, 1, 2}},
      {FxRollDown, false, {7}, {7}},
  };
  for (const Case& c : cases) {
    // One row for the filters that work along a row, and one column for those that work down.
    TBitmap b(c.alongRow ? static_cast<int>(c.in.size()) : 1, c.alongRow ? 1 : static_cast<int>(c.in.size()));
    for (std::size_t i = 0; i < c.in.size(); ++i) {
      int v = c.in[i];
      // The bytes v, v + 1 and v + 2 let the check below catch any filter that moves bytes apart.
      testing::Put(b, c.alongRow ? static_cast<int>(i) : 0, c.alongRow ? 0 : static_cast<int>(i), {v, v + 1, v + 2});
    }
    c.filter(b);
    EXPECT_EQ(c.alongRow ? testing::RowValues(b) : testing::ColumnValues(b), c.out);
    // The three bytes of a pixel move together.
    testing::Bgr last = testing::At(b, b.Width() - 1, b.Height() - 1);
    EXPECT_EQ(last[2], last[0] + 2);
  }
}

TEST(FlipMirror, FlipsTwiceRestoreWholeImages) {
  const TBitmap src = testing::Noise(5, 4);
  for (void (*flip)(TBitmap&) : {FxFlipDown, FxFlipRight}) {
    TBitmap b = src;
    flip(b);
    // Noise has no symmetry, so a single flip must change it.
    EXPECT_FALSE(SameImage(b, src));
    flip(b);
    EXPECT_TRUE(SameImage(b, src));
  }
}

// The quarter and the wedge against their loops written out: the quarter
// copies (x, r) for r <= (H - 1) / 2 and x <= (W - 1) / 2 to the three
// mirrored places.
TEST(FlipMirror, QuadAndWedgeCopyTheirPartsOnly) {
  // For 5 x 4 the loops cover r 0 to 1 and x 0 to 2. The middle column x = 2 copies onto itself.
  for (auto [w, h] : {std::pair{5, 4}, std::pair{4, 5}, std::pair{1, 1}, std::pair{2, 3}}) {
    TBitmap b = testing::Noise(w, h, static_cast<unsigned>(w * 10 + h));
    TBitmap expected = b;
    for (int r = 0; r <= (h - 1) / 2; ++r)
      for (int x = 0; x <= (w - 1) / 2; ++x) {
        const testing::Bgr v = testing::At(b, x, r);
        testing::Put(expected, x, h - 1 - r, v);
        testing::Put(expected, w - 1 - x, r, v);
        testing::Put(expected, w - 1 - x, h - 1 - r, v);
      }
    FxMirrorQuadTopLeft(b);
    EXPECT_TRUE(SameImage(b, expected)) << w << "x" << h;
  }

  // 3 x 3: row 0 copies pixel 0 to 2; row 1 pixels 0 and 1 to 2 and 1;
  // row 2 pixel 0 to 2.
  TBitmap square(3, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) testing::Put(square, x, y, {10 * y + x, 0, 0});
  // A square is accepted and reported as true.
  ASSERT_TRUE(FxMirrorWedge(square));
  EXPECT_EQ(testing::RowValues(square, 0), (Values{0, 1, 0}));
  EXPECT_EQ(testing::RowValues(square, 1), (Values{10, 11, 10}));
  EXPECT_EQ(testing::RowValues(square, 2), (Values{20, 21, 20}));

  TBitmap wide = testing::Noise(4, 3);
  const TBitmap before = wide;
  // A 4 x 3 image is refused with false and left untouched.
  EXPECT_FALSE(FxMirrorWedge(wide));
  EXPECT_TRUE(SameImage(wide, before));
}

}  // namespace
}  // namespace kroma
