#include <gtest/gtest.h>

#include <cmath>

#include "TestImages.h"
#include "core/Error.h"
#include "effects/Whirl.h"

namespace kroma {
namespace {

using testing::At;
using testing::Bgr;

TEST(Whirl, TurnOfEachMode) {
  struct Case {
    int mode, o, h;
  } cases[] = {
      {0, 0, 180}, {0, 90, 90},  {0, 200, 0},   {1, 10, 100}, {1, 95, 180}, {2, 30, 150}, {3, 30, 120},
      {4, 13, 106}, {5, 33, 136}, {6, 13, 93},  {7, 33, 103}, {8, 100, 10}, {9, 50, 5},   {10, 60, 10},
      {11, 50, 40}, {11, 95, 5},  {11, 30, 30}, {3, 100, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(WhirlTurn(c.o, c.mode), c.h) << "mode " << c.mode << " o " << c.o;
  EXPECT_THROW(WhirlTurn(0, 12), Error);
  EXPECT_EQ(WhirlTurn(2000000000, 2), 180);  // no overflow for far-off points
}

TEST(Whirl, WhirlInTurnsTheCentreAndKeepsTheRingAtHalfTheWidth) {
  const TTurnTable table = MakeTurnTable();
  EXPECT_EQ(table[0].Sin, -1.0L);
  EXPECT_EQ(table[90].Cos, 1.0L);

  // 20 x 20, centre (10, 10): o = rnd(d * 9). The pixel at distance 10
  // (o = 90) stays; the one at distance 1 (o = 9, h = 171, +81 degrees)
  // turns nearly a quarter: (11, 10) takes the source at (10, 11).
  TBitmap src = testing::Noise(20, 20, 5);
  TBitmap out = WhirlBitmap(src, 10, 10, 0, table);
  EXPECT_EQ(At(out, 0, 10), At(src, 0, 10));
  EXPECT_EQ(At(out, 10, 0), At(src, 10, 0));
  EXPECT_EQ(At(out, 10, 10), At(src, 10, 10));
  EXPECT_EQ(At(out, 11, 10), At(src, 10, 11));
  // The corner (distance 14.1, o = 127, h = 53: -37 degrees) turns its
  // source outside the image: white.
  EXPECT_EQ(At(out, 0, 0), (Bgr{255, 255, 255}));
}

// The whirl pixel by pixel, as its formulas say.
TBitmap ReferenceWhirl(const TBitmap& src, int cx, int cy, int mode, const TTurnTable& table) {
  const int w = src.Width(), h = src.Height();
  TBitmap out(w, h);
  for (int y = h - 1; y >= 0; --y)
    for (int x = w - 1; x >= 0; --x) {
      const long double dx = x - cx, dy = y - cy;
      const int o = static_cast<int>(std::nearbyint(std::sqrt(static_cast<double>(dx * dx + dy * dy)) * (180.0 / w)));
      const TSinCos& t = table[static_cast<std::size_t>(WhirlTurn(o, mode))];
      const long double sx = std::nearbyint(dx * t.Cos - dy * t.Sin) + cx;
      const long double sy = std::nearbyint(dx * t.Sin + dy * t.Cos) + cy;
      if (sx >= 0 && sy >= 0 && sx < w && sy < h)
        testing::Put(out, x, y, At(src, static_cast<int>(sx), static_cast<int>(sy)));
    }
  return out;
}

TEST(Whirl, EveryModeOnAnyThreadCountAndOnDegenerateSizes) {
  const TTurnTable table = MakeTurnTable();
  testing::TThreadCountScope threads;
  const TBitmap src = testing::Noise(57, 301, 9);
  for (int mode = 0; mode < kWhirlModes; ++mode) {
    SetFilterThreadCount(1);
    const TBitmap one = WhirlBitmap(src, 28, 150, mode, table);
    EXPECT_TRUE(SameImage(one, ReferenceWhirl(src, 28, 150, mode, table))) << mode;
    EXPECT_TRUE(SameImage(WhirlBitmap(src, 3, 7, mode, table), ReferenceWhirl(src, 3, 7, mode, table))) << mode;
    SetFilterThreadCount(3);
    EXPECT_TRUE(SameImage(WhirlBitmap(src, 28, 150, mode, table), one)) << mode;
    for (auto [w, h] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{1, 100}, std::pair{100, 1}, std::pair{0, 0}}) {
      const TBitmap out = WhirlBitmap(testing::Noise(w, h), w / 2, h / 2, mode, table);
      EXPECT_EQ(out.Width(), w);
      EXPECT_EQ(out.Height(), h);
    }
    // A centre far outside: every source point is outside too.
    const TBitmap far = WhirlBitmap(src, -2000000000, 2000000000, mode, table);
    EXPECT_EQ(At(far, 5, 5), (Bgr{255, 255, 255}));
  }
}

}  // namespace
}  // namespace kroma
