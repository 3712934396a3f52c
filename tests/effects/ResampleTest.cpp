/*
 * Checks Resample and SmoothResize byte for byte against reference versions that spell out each
 * pass pixel by pixel, over many source and target sizes, three kernels, thread counts 1 and 2,
 * and every run of ForEachVectorTarget. ReferenceResample builds one contributor list per target
 * column and per target row with ResampleContributors, filters each source row into an
 * intermediate bitmap of target width and source height, then filters that bitmap's columns into
 * the target, clamping and rounding to a byte after each pass. Further tests pin down how
 * contributors mirror at the borders, that uniform images stay uniform, the error cases, and how
 * SmartResize sizes and pads its output.
 */
#include "effects/Resample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "core/Bitmap.h"
#include "core/Error.h"
#include "effects/FilterThreads.h"
#include "effects/ResampleFilters.h"
#include "TestImages.h"
#include "VectorTargets.h"

namespace kroma {
namespace {

using testing::At;
using testing::Bgr;
using testing::Noise;
using testing::Put;

// Values above 255 and below 0 saturate, and the rest go through nearbyint, which in the default
// rounding mode rounds halves to even (2.5 gives 2, 3.5 gives 4).
std::uint8_t ClampRound(float sum) {
  if (sum > 255.0f) return 255;
  if (sum < 0.0f) return 0;
  return static_cast<std::uint8_t>(std::nearbyint(sum));
}

// The two passes written out pixel by pixel, as plainly as they read.
TBitmap ReferenceResample(const TBitmap& src, int dw, int dh, TResampleKernel filter, float support) {
  // Each list belongs to one target index and names source indices with their weights: columns has
  // dw lists over source x, rows has dh lists over source y.
  const auto columns = ResampleContributors(src.Width(), dw, filter, support);
  const auto rows = ResampleContributors(src.Height(), dh, filter, support);
  // The horizontal pass is stored as bytes before the vertical pass reads it, so the reference
  // rounds twice, just as Resample must for the byte comparison to hold.
  TBitmap mid(dw, src.Height());
  for (int y = 0; y < src.Height(); ++y)
    for (int i = 0; i < dw; ++i)
      for (int c = 0; c < 3; ++c) {
        float sum = 0.0f;
        // In a 24-bit scanline, channel c of pixel k.Index is byte k.Index * 3 + c.
        for (const TContributor& k : columns[static_cast<std::size_t>(i)])
          sum += k.Weight * static_cast<float>(src.ScanLine(y)[k.Index * 3 + c]);
        mid.ScanLine(y)[i * 3 + c] = ClampRound(sum);
      }
  TBitmap out(dw, dh);
  for (int j = 0; j < dh; ++j)
    for (int i = 0; i < dw * 3; ++i) {
      float sum = 0.0f;
      for (const TContributor& k : rows[static_cast<std::size_t>(j)])
        sum += k.Weight * static_cast<float>(mid.ScanLine(k.Index)[i]);
      out.ScanLine(j)[i] = ClampRound(sum);
    }
  return out;
}

// Lists the contributors' source indices in order, so the mirrored sequences can be compared
// whole.
std::vector<int> Indices(const TContributorList& list) {
  std::vector<int> out;
  for (const TContributor& c : list) out.push_back(c.Index);
  return out;
}

// The cases include 1 x 1 enlargements, 2 x 2 to 1 x 1, single rows, a 1000-wide reduction and an
// unchanged size; the noise seed depends on sw and dh, so each case gets different pixels.
TEST(Resample, MatchesThePlainPassesForEverySizeKernelThreadCountAndVectorSet) {
  struct Case {
    int sw, sh, dw, dh;
  } cases[] = {
      {7, 5, 13, 11},  {40, 30, 10, 8}, {33, 20, 66, 40}, {1, 1, 5, 3},  {2, 2, 1, 1},
      {100, 1, 25, 1}, {1000, 10, 37, 3}, {3, 17, 64, 2}, {2, 2, 4, 4},  {50, 41, 50, 41},
  };
  testing::TThreadCountScope threads;
  testing::ForEachVectorTarget([&] {
    for (const Case& c : cases) {
      const TBitmap src = Noise(c.sw, c.sh, static_cast<unsigned>(c.sw * 31 + c.dh));
      for (int f : {kMitchellFilterIndex, 5 /* Lanczos3 */, 0 /* Box */}) {
        const TResampleFilter& filter = ResampleFilters[f];
        const TBitmap expected = ReferenceResample(src, c.dw, c.dh, filter.Filter, filter.Width);
        for (int count : {1, 2}) {
          SetFilterThreadCount(count);
          TBitmap target(c.dw, c.dh);
          // Resample fills the target at the size it already has, which the two asserts below
          // confirm.
          Resample(src, target, filter.Filter, filter.Width);
          SCOPED_TRACE(std::to_string(c.sw) + "x" + std::to_string(c.sh) + " -> " + std::to_string(c.dw) + "x" +
                       std::to_string(c.dh) + " " + filter.Name + " threads " + std::to_string(count));
          ASSERT_EQ(target.Width(), c.dw);
          ASSERT_EQ(target.Height(), c.dh);
          // Only dw * 3 bytes per row are compared, so nothing after the last pixel counts.
          for (int y = 0; y < c.dh; ++y)
            ASSERT_EQ(0, std::memcmp(target.ScanLine(y), expected.ScanLine(y), static_cast<std::size_t>(c.dw) * 3))
                << "row " << y;
        }
      }
    }
  });
}

TEST(Resample, ContributorsMirrorAtTheBordersAndStayInside) {
  // Scale 1: Lanczos3 reaches two pixels out on either side.
  auto lists = ResampleContributors(10, 10, Lanczos3Filter, 3.0f);
  // At the left edge offsets -1 and -2 reflect to 1 and 2, while at the right edge 10 and 11
  // reflect to 9 and 8: the two borders mirror differently.
  EXPECT_EQ(Indices(lists[0]), (std::vector<int>{2, 1, 0, 1, 2}));
  EXPECT_EQ(Indices(lists[9]), (std::vector<int>{7, 8, 9, 9, 8}));
  // A one-pixel source: mirrored indices still outside are clamped.
  for (const TContributorList& list : ResampleContributors(1, 4, MitchellFilter, 2.0f))
    for (const TContributor& c : list) EXPECT_EQ(c.Index, 0);
  // Reducing widens the reach by the inverse scale and scales the weights.
  lists = ResampleContributors(31, 11, MitchellFilter, 2.0f);  // scale 1/3
  // Support 2 at scale 1/3 reaches 6 source pixels either side, hence at least 11 contributors,
  // and their weights must still add up to 1.
  float total = 0.0f;
  for (const TContributor& c : lists[5]) total += c.Weight;
  EXPECT_NEAR(total, 1.0f, 1e-5f);
  EXPECT_GE(lists[5].size(), 11u);
  // No zero weights: Mitchell is 0 at whole offsets of 2.
  for (const TContributorList& list : ResampleContributors(10, 10, MitchellFilter, 2.0f))
    for (const TContributor& c : list) EXPECT_NE(c.Weight, 0.0f);
}

// The grey levels include 0 and 255, where any overshoot would clamp; the 40 x 30 source is
// enlarged, kept at its size, and reduced down to a single pixel.
TEST(Resample, UniformImagesStayUniform) {
  // Enlarging with kernels whose weights add up to 1 at every phase
  // (Lanczos3's do not); reducing sums a widened kernel at fractional
  // steps, which Mitchell keeps within rounding.
  struct Case {
    int dw, dh, filter;
  } cases[] = {{40, 30, kMitchellFilterIndex}, {80, 60, kMitchellFilterIndex}, {80, 60, 1 /* Triangle */},
               {80, 60, 4 /* B-Spline */},     {10, 8, kMitchellFilterIndex},  {1, 1, kMitchellFilterIndex}};
  for (int v : {0, 1, 128, 254, 255})
    for (const Case& c : cases) {
      TBitmap src(40, 30);
      src.Fill(RGB(static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v)));
      TBitmap target(c.dw, c.dh);
      Resample(src, target, ResampleFilters[c.filter].Filter, ResampleFilters[c.filter].Width);
      for (int y = 0; y < c.dh; ++y)
        for (int x = 0; x < c.dw; ++x)
          ASSERT_EQ(At(target, x, y), (Bgr{v, v, v})) << v << " " << c.dw << " " << ResampleFilters[c.filter].Name;
    }
}

// The empty source must fail with that exact message, and the over-large resize must throw before
// writing anything, which the still-red pixel at x 100 shows.
TEST(Resample, RefusesAnEmptySourceAndAResizeBeyondMemory) {
  TBitmap empty, target(5, 5);
  target.Fill(clRed);
  try {
    Resample(empty, target, MitchellFilter, 2.0f);
    FAIL() << "no error";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "Source bitmap too small");
  }
  // One column of 60000 pixels squeezed into one very wide row.
  TBitmap tall(1, 60000);
  TBitmap wide(30000, 1);
  wide.Fill(clRed);
  EXPECT_THROW(Resample(tall, wide, MitchellFilter, 2.0f), Error);
  EXPECT_EQ(wide.GetPixel(100, 0), clRed);
  // An empty target is left empty.
  TBitmap none(0, 3);
  Resample(tall, none, MitchellFilter, 2.0f);
  EXPECT_EQ(none.Width(), 0);
}

// The step is (2 - 1) * 32768 / 4 = 8192, so x 2 lands on 16384, half way (0 and 200 give 100),
// and x 3 on 24576, which gives the 3/4 fractions traced below.
TEST(SmoothResize, TwoByTwoToFourByFourKeepsTheCornerAndInterpolates) {
  TBitmap src(2, 2);
  Put(src, 0, 0, {0, 0, 0});
  Put(src, 1, 0, {200, 200, 200});
  Put(src, 0, 1, {100, 100, 100});
  Put(src, 1, 1, {40, 40, 40});
  TBitmap target(4, 4);
  SmoothResize(src, target);
  EXPECT_EQ(At(target, 0, 0)[0], 0);
  EXPECT_EQ(At(target, 2, 0)[0], 100);  // half way to the right
  EXPECT_EQ(At(target, 0, 2)[0], 50);   // half way down
  // fx = fy = 3/4: weights 2048, 6144, 6144 and 18432 of 32768.
  EXPECT_EQ(At(target, 3, 3)[0], (200 * 6144 + 100 * 6144 + 40 * 18432) >> 15);
}

// The fixed-point steps written out pixel by pixel.
TBitmap ReferenceSmoothResize(const TBitmap& src, int dw, int dh) {
  const int sw = src.Width(), sh = src.Height();
  // Positions are fixed point with 15 fraction bits. Spreading sw - 1 over dw keeps every position
  // below sw - 1, so x0 + 1 stays inside the source: for 2 to 4 the last position is 3 * 8192 =
  // 24576 < 32768. One-pixel sides get step 0 and reuse x0.
  const std::int64_t xstep = (std::int64_t{sw} - 1) * 32768 / dw, ystep = (std::int64_t{sh} - 1) * 32768 / dh;
  TBitmap out(dw, dh);
  for (int j = 0; j < dh; ++j) {
    const std::int64_t sy = j * ystep;
    const int y0 = static_cast<int>(sy >> 15), y1 = sh > 1 ? y0 + 1 : y0, fy = static_cast<int>(sy & 32767);
    for (int i = 0; i < dw; ++i) {
      const std::int64_t sx = i * xstep;
      const int x0 = static_cast<int>(sx >> 15), x1 = sw > 1 ? x0 + 1 : x0, fx = static_cast<int>(sx & 32767);
      // The top pair shares 32768 - fy and the bottom pair fy, and each left weight is the
      // remainder of its pair, so the four always add up to exactly 32768; the final shift
      // truncates rather than rounds.
      const int wTR = (fx * (32768 - fy)) >> 15, wTL = 32768 - fy - wTR;
      const int wBR = (fx * fy) >> 15, wBL = fy - wBR;
      for (int c = 0; c < 3; ++c)
        out.ScanLine(j)[i * 3 + c] = static_cast<std::uint8_t>(
            (src.ScanLine(y0)[x0 * 3 + c] * wTL + src.ScanLine(y0)[x1 * 3 + c] * wTR +
             src.ScanLine(y1)[x0 * 3 + c] * wBL + src.ScanLine(y1)[x1 * 3 + c] * wBR) >> 15);
    }
  }
  return out;
}

// The cases enlarge, reduce, start from one column or one row, and keep the size unchanged.
TEST(SmoothResize, MatchesThePlainStepsForEverySizeAndVectorSet) {
  struct Case {
    int sw, sh, dw, dh;
  } cases[] = {{37, 23, 91, 40}, {91, 40, 37, 23}, {2, 2, 33, 17}, {1, 5, 40, 9}, {3, 1, 64, 1}, {64, 64, 64, 64}};
  testing::TThreadCountScope threads;
  testing::ForEachVectorTarget([&] {
    for (const Case& c : cases) {
      const TBitmap src = Noise(c.sw, c.sh, 3);
      const TBitmap expected = ReferenceSmoothResize(src, c.dw, c.dh);
      for (int count : {1, 2}) {
        SetFilterThreadCount(count);
        TBitmap target(c.dw, c.dh);
        SmoothResize(src, target);
        for (int y = 0; y < c.dh; ++y)
          ASSERT_EQ(0, std::memcmp(target.ScanLine(y), expected.ScanLine(y), static_cast<std::size_t>(c.dw) * 3))
              << c.sw << "x" << c.sh << " -> " << c.dw << "x" << c.dh << " row " << y;
      }
    }
  });
}

// At position 0 the fractions are 0, so wTL is 32768 and the first target pixel is the first
// source pixel exactly; a 1 x 1 source therefore fills every pixel with its colour.
TEST(SmoothResize, DegenerateSizesStayInsideTheSource) {
  struct Case {
    int sw, sh, dw, dh;
  } cases[] = {{1, 1, 5, 5}, {1, 1, 1, 1}, {2, 2, 1, 1}, {100, 1, 7, 3}, {1, 100, 3, 7}, {1000, 10, 10, 1000},
               {3, 3, 2000, 1}};
  for (const Case& c : cases) {
    const TBitmap src = Noise(c.sw, c.sh, 7);
    TBitmap target(c.dw, c.dh);
    SmoothResize(src, target);
    ASSERT_EQ(target.Width(), c.dw);
    ASSERT_EQ(target.Height(), c.dh);
    // The first pixel always copies the source's first pixel.
    EXPECT_EQ(At(target, 0, 0), At(src, 0, 0)) << c.sw << "x" << c.sh;
    if (c.sw == 1 && c.sh == 1) {
      for (int y = 0; y < c.dh; ++y)
        for (int x = 0; x < c.dw; ++x) ASSERT_EQ(At(target, x, y), At(src, 0, 0));
    }
    // Resampling the same sizes runs as well.
    TBitmap filtered(c.dw, c.dh);
    Resample(src, filtered, MitchellFilter, 2.0f);
    EXPECT_EQ(filtered.Width(), c.dw);
  }
}

// The fixed side takes size and the other keeps the aspect ratio: 200 x 100 at height 50 becomes
// 100 x 50. A very thin picture still gets at least one pixel (1000 x 10 at width 10 gives 10 x
// 1). Square always gives size x size, and the output is 24-bit.
TEST(SmartResize, SizesFromTheAspectRatio) {
  struct Case {
    int sw, sh;
    TSmartMode mode;
    int size, w, h;
  } cases[] = {
      {100, 50, TSmartMode::Square, 32, 32, 32},   {200, 100, TSmartMode::FixHeight, 50, 100, 50},
      {200, 100, TSmartMode::FixWidth, 50, 50, 25}, {1000, 10, TSmartMode::FixWidth, 10, 10, 1},
      {10, 1000, TSmartMode::FixHeight, 10, 1, 10}, {1, 1, TSmartMode::Square, 3, 3, 3},
      {50, 100, TSmartMode::Square, 32, 32, 32},
  };
  for (const Case& c : cases) {
    TBitmap target;
    SmartResize(TBitmap(c.sw, c.sh), target, c.mode, c.size);
    EXPECT_EQ(target.Width(), c.w) << c.sw << "x" << c.sh;
    EXPECT_EQ(target.Height(), c.h) << c.sw << "x" << c.sh;
    EXPECT_EQ(target.PixelFormat(), pf24bit);
  }
  TBitmap target;
  // A zero size and an empty source both throw.
  EXPECT_THROW(SmartResize(TBitmap(5, 5), target, TSmartMode::Square, 0), Error);
  EXPECT_THROW(SmartResize(TBitmap(), target, TSmartMode::Square, 5), Error);
}

// A 100 x 50 picture becomes 32 x 16 in the top rows of the 32 x 32 square, and the rows below
// stay white.
TEST(SmartResize, SquarePutsAWidePictureInTheTopRows) {
  TBitmap black(100, 50);
  black.Fill(clBlack);
  TBitmap icon;
  SmartResize(black, icon, TSmartMode::Square, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) ASSERT_EQ(icon.GetPixel(x, y), y < 16 ? clBlack : clWhite) << x << "," << y;
}

}  // namespace
}  // namespace kroma
