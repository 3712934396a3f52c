#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "TestImages.h"
#include "effects/Projections.h"

namespace kroma {
namespace {

using testing::At;
using testing::Bgr;

// The globe pixel by pixel as its definition reads, with no lookup table
// and no row limits: the whole image is swept from the bottom-right.
TBitmap PlainGlobe(const TBitmap& s, int cx, int cy, const TProjectionOptions& o) {
  TBitmap t(s.Width(), s.Height());
  if (o.RetainBorders) t = s;
  const int r = s.Width() / 2;
  const long double k = std::numbers::pi_v<long double> / 2 / r * static_cast<long double>(o.Factor);
  for (int y = s.Height() - 1; y >= 0; --y)
    for (int x = s.Width() - 1; x >= 0; --x) {
      const long long dx = x - cx, dy = y - cy;
      const long double e = std::sqrt(static_cast<long double>(dx * dx + dy * dy));
      if (e > r) continue;
      const auto angle = static_cast<double>(e * k);
      const double f = o.Sinus ? std::sin(angle) : std::cos(angle);
      testing::Put(t, x - static_cast<int>(std::nearbyint(f * static_cast<double>(dx))),
                   y - static_cast<int>(std::nearbyint(f * static_cast<double>(dy))), At(s, x, y));
    }
  return t;
}

TEST(Projections, GlobeMovesEveryPixelAsDefinedWhateverTheThreads) {
  testing::TThreadCountScope restore;
  struct Case {
    int w, h;
    TProjectionOptions options;
  } cases[] = {
      {120, 90, {}},
      {121, 131, {.Factor = 1.0, .RetainBorders = true, .Sinus = true}},
      {97, 60, {.Factor = 0.1, .RetainBorders = false, .Sinus = false}},
      {64, 200, {.Factor = 0.5, .RetainBorders = true, .Sinus = false}},
  };
  for (const Case& c : cases) {
    const TBitmap source = testing::Noise(c.w, c.h, static_cast<unsigned>(c.w));
    const TBitmap expected = PlainGlobe(source, c.w / 2, c.h / 2, c.options);
    for (int threads : {1, 2}) {
      SetFilterThreadCount(threads);
      EXPECT_TRUE(SameImage(GlobeProjection(source, c.w / 2, c.h / 2, c.options), expected))
          << c.w << " x " << c.h << ", threads " << threads;
    }
  }
}

TEST(Projections, GlobeLeavesTheCentreAndWhitensWhatNoPixelReaches) {
  const TBitmap source = testing::Noise(100, 100);
  const TBitmap globe = GlobeProjection(source, 50, 50, {});
  EXPECT_EQ(At(globe, 50, 50), At(source, 50, 50));  // with sine the share is 0 at the centre
  // Factor 0.75 pulls the rim (distance 50) in to 50 * (1 - sin(3/8 pi)) = 3.8 pixels: the corners and
  // the band just inside the edges stay white.
  for (auto [x, y] : {std::pair{0, 0}, {99, 99}, {50, 0}, {0, 50}, {99, 50}, {3, 3}})
    EXPECT_EQ(At(globe, x, y), (Bgr{255, 255, 255})) << x << "," << y;
  const TBitmap kept = GlobeProjection(source, 50, 50, {.RetainBorders = true});
  EXPECT_EQ(At(kept, 0, 0), At(source, 0, 0));
}

TEST(Projections, CylinderRowsRoundHalvesToEven) {
  // 101 rows, cy 50, factor 0.75: the top row lands on 50 + rnd(-37.5) = 12 and the bottom on
  // 50 + rnd(37.5) = 88. Rows 46 .. 50 all land on the middle row; 46 is met last and stays.
  TBitmap source(3, 101);
  for (int y = 0; y < 101; ++y)
    for (int x = 0; x < 3; ++x) testing::Put(source, x, y, {y, 0, 0});
  const TBitmap out = CylinderRows(source, 50, {});
  EXPECT_EQ(At(out, 1, 12)[0], 0);
  EXPECT_EQ(At(out, 1, 88)[0], 100);
  EXPECT_EQ(At(out, 1, 50)[0], 46);
  EXPECT_EQ(At(out, 1, 0), (Bgr{255, 255, 255}));  // nothing reaches the outer rows
}

TEST(Projections, CylinderColumnsIsTheSameOnEveryRowAndThreadCount) {
  testing::TThreadCountScope restore;
  const TBitmap source = testing::Noise(301, 257);
  SetFilterThreadCount(1);
  const TBitmap one = CylinderColumns(source, 150, {.Factor = 0.9, .RetainBorders = false, .Sinus = false});
  SetFilterThreadCount(2);
  EXPECT_TRUE(SameImage(CylinderColumns(source, 150, {.Factor = 0.9, .RetainBorders = false, .Sinus = false}), one));
  // With cosine column 0 has share cos(-pi/2) = 0 and lands on the middle column after the middle
  // column itself (share 0.9, d 0): the last pixel met from the right stays.
  for (int y : {0, 128, 256}) EXPECT_EQ(At(one, 150, y), At(source, 0, y));
}

TEST(Projections, OnePixelAcrossComesBackUnchanged) {
  const TBitmap column = testing::Noise(1, 40);
  const TBitmap row = testing::Noise(40, 1);
  EXPECT_TRUE(SameImage(GlobeProjection(column, 0, 20, {}), column));
  EXPECT_TRUE(SameImage(CylinderColumns(column, 0, {}), column));
  EXPECT_TRUE(SameImage(CylinderRows(row, 0, {}), row));
  // A row is fine for the globe, which measures its radius across.
  EXPECT_EQ(GlobeProjection(row, 20, 0, {}).Width(), 40);
}

}  // namespace
}  // namespace kroma
