/*
 * Checks the channel roll and the channel swaps on one coloured pixel, and checks the shadow
 * filter against a plain in-place reference for every direction and for one to three filter
 * threads. The spray filter is checked against a replay of its random draws from the same seed.
 * Small images check the cases where the shadow has no neighbour or the spray has a single pixel.
 */
#include <gtest/gtest.h>

#include "TestImages.h"
#include "core/Error.h"
#include "core/Random.h"
#include "effects/ImageShifts.h"

namespace kroma {
namespace {

using testing::At;
using testing::Bgr;
using testing::Put;

TEST(ImageShifts, ChannelRollAndSwapsMoveBytes) {
  struct Case {
    void (*apply)(TBitmap&);
    Bgr out;
  } cases[] = {
      {FxRollColors, {20, 30, 10}},
      {[](TBitmap& b) { FxSwapChannels(b, 0, 1); }, {20, 10, 30}},
      {[](TBitmap& b) { FxSwapChannels(b, 1, 2); }, {10, 30, 20}},
      {[](TBitmap& b) { FxSwapChannels(b, 0, 2); }, {30, 20, 10}},
  };
  // Only (2, 1) is coloured. The other pixels are white in every channel, so any byte order leaves
  // them {255, 255, 255}.
  for (const Case& c : cases) {
    TBitmap b(3, 2);
    Put(b, 2, 1, {10, 20, 30});
    c.apply(b);
    EXPECT_EQ(At(b, 2, 1), c.out);
    EXPECT_EQ(At(b, 0, 0), (Bgr{255, 255, 255}));
  }
  TBitmap b(1, 1);
  // Channel 3 is beyond the three channels and throws Error.
  EXPECT_THROW(FxSwapChannels(b, 0, 3), Error);
}

// The shadow written as the in-place scan it is: rows and columns run away
// from the neighbour, each channel becoming s + 1 when the neighbour's s is
// smaller.
TBitmap ReferenceShadow(TBitmap b, TShadowDirection d) {
  // For Up directions the scan goes top down with the neighbour 4 rows below, and for Left
  // directions it goes left to right with the neighbour 4 columns right. Each pixel therefore
  // reads a neighbour that this pass has not yet rewritten.
  const bool down = d == TShadowDirection::UpLeft || d == TShadowDirection::UpRight;
  const bool right = d == TShadowDirection::UpLeft || d == TShadowDirection::DownLeft;
  const int w = b.Width(), h = b.Height();
  for (int i = 0; i < h; ++i) {
    const int y = down ? i : h - 1 - i;
    for (int j = 0; j < w; ++j) {
      const int x = right ? j : w - 1 - j;
      const int nx = x + (right ? 4 : -4), ny = y + (down ? 4 : -4);
      // A pixel whose neighbour lies outside the image keeps its value, so images under 5 wide or
      // high do not change.
      if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
      Bgr v = At(b, x, y);
      const Bgr s = At(b, nx, ny);
      for (int c = 0; c < 3; ++c)
        if (s[c] < v[c]) v[c] = s[c] + 1;
      Put(b, x, y, v);
    }
  }
  return b;
}

TEST(ImageShifts, ShadowDarkensTowardsItsNeighbourOnEveryThreadCount) {
  // 100 with the neighbour at 50 becomes 51; at 99 or more it stays.
  TBitmap b(5, 5);
  Put(b, 0, 0, {100, 100, 100});
  Put(b, 4, 4, {50, 99, 120});
  FxShadow(b, TShadowDirection::UpLeft);
  // The neighbour of (0, 0) is (4, 4). Blue 50 < 100 gives 51, while green 99 and red 120 are not
  // smaller by enough or at all.
  EXPECT_EQ(At(b, 0, 0), (Bgr{51, 100, 100}));

  // A falling ramp, and noise, in every direction and thread count.
  TBitmap ramp(40, 37);
  for (int y = 0; y < ramp.Height(); ++y)
    for (int x = 0; x < ramp.Width(); ++x) Put(ramp, x, y, {255 - 3 * x, 255 - 6 * y, (x * y) % 256});
  testing::TThreadCountScope threads;
  // A tall 71 x 300 noise image goes beside the ramp.
  for (const TBitmap& src : {ramp, testing::Noise(71, 300)})
    for (TShadowDirection d : {TShadowDirection::UpLeft, TShadowDirection::UpRight, TShadowDirection::DownLeft,
                               TShadowDirection::DownRight}) {
      const TBitmap expected = ReferenceShadow(src, d);
      for (int count : {1, 2, 3}) {
        SetFilterThreadCount(count);
        TBitmap out = src;
        FxShadow(out, d);
        EXPECT_TRUE(SameImage(out, expected)) << static_cast<int>(d) << " threads " << count;
      }
    }
  // Images too small for a neighbour stay as they are.
  for (auto [w, h] : {std::pair{1, 1}, std::pair{4, 100}, std::pair{100, 4}}) {
    TBitmap small = testing::Noise(w, h);
    const TBitmap before = small;
    FxShadow(small, TShadowDirection::DownRight);
    EXPECT_TRUE(SameImage(small, before));
  }
}

TEST(ImageShifts, SprayTakesColumnsInOrderFromTheSprayedImage) {
  const TBitmap src = testing::Noise(23, 17);
  TBitmap expected = src;
  SeedRandom(77);
  for (int x = 0; x < 23; ++x)
    for (int y = 0; y < 17; ++y) {
      // Three draws per pixel, column by column, in the order the filter must draw them.
      const int d = Random(30), ex = Random(2 * d), ey = Random(2 * d);
      const int sx = x + d - ex, sy = y + d - ey;
      // Reading from expected rather than src lets a pixel take a value already sprayed earlier in
      // the pass.
      if (sx >= 0 && sy >= 0 && sx < 23 && sy < 17) Put(expected, x, y, At(expected, sx, sy));
    }
  TBitmap out = src;
  SeedRandom(77);
  FxSprayImage(out, 30);
  EXPECT_TRUE(SameImage(out, expected));
  // With seed 77 at least one pixel moves.
  EXPECT_FALSE(SameImage(out, src));

  // A single white pixel stays white for a spread of 0, of 1 and a very large one.
  for (int spread : {0, 1, 1 << 30}) {
    TBitmap one(1, 1);
    FxSprayImage(one, spread);
    EXPECT_EQ(At(one, 0, 0), (Bgr{255, 255, 255}));
  }
}

}  // namespace
}  // namespace kroma
