// User filters and quick backdrops on plain bitmaps: which rows and bytes
// the row functions touch and what they make of them, the matrix, narrow
// images, and backdrop values at chosen points, rendered on both cores
// exactly as the formula gives them.
#include <gtest/gtest.h>

#include "core/Bitmap.h"
#include "core/Error.h"
#include "core/Random.h"
#include "effects/FilterSupport.h"
#include "effects/QuickBackdrops.h"
#include "effects/UserFilters.h"

namespace kroma {
namespace {

TBitmap Filled(int w, int h, TColor c) {
  TBitmap b(w, h);
  b.Fill(c);
  return b;
}

int Index(std::string_view name) {
  for (int i = 0; i < kUserFilterCount; ++i)
    if (kUserFilterNames[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

TEST(UserFilters, RowFunctionsByButtonAndByte) {
  // Each case: the functions of bytes 0, 1, 2 (red, green, blue buttons),
  // F, the colour before and the colour the middle rows take.
  struct Case {
    const char *r, *g, *b;
    int factor;
    TColor before, after;
  };
  const Case cases[] = {
      {"Reduce", "Reduce", "Reduce", 16, RGB(250, 37, 100), RGB(240, 32, 96)},
      {"Add", "Reduce", "Reduce", 16, RGB(32, 32, 250), RGB(32, 32, 10)},   // the red button: byte 0, blue
      {"Reduce", "Reduce", "Add", 16, RGB(250, 32, 32), RGB(10, 32, 32)},   // the blue button: byte 2, red
      {"And", "And", "And", 255, RGB(1, 2, 3), RGB(1, 2, 3)},
      {"Or", "Or", "Or", 255, RGB(1, 2, 3), RGB(255, 255, 255)},
      {"Xor", "ShiftLeft", "ShiftRight", 16, RGB(200, 200, 200), RGB(100, 144, 216)},
      {"UserMatrix", "Reduce", "UserMatrix", 16, RGB(7, 7, 7), RGB(7, 0, 7)},  // no row function: unchanged
  };
  for (const Case& c : cases) {
    TBitmap b = Filled(6, 5, c.before);
    TUserFilterArgs args;
    args.Selection = {Index(c.r), Index(c.g), Index(c.b)};
    args.Factor = static_cast<std::uint8_t>(c.factor);
    ApplyRowFilters(b, args);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 6; ++x)
        ASSERT_EQ(b.GetPixel(x, y), y == 0 || y == 4 ? c.before : c.after) << c.r << c.g << c.b << " " << x << "," << y;
  }
}

TEST(UserFilters, RowsAndNeighbours) {
  // RunAvgRight keeps pixel 0 and smooths to the right.
  TBitmap b(5, 3);
  for (int x = 0; x < 5; ++x) b.SetPixel(x, 1, RGB(0, 0, x == 0 ? 200 : 0));
  TUserFilterArgs args;
  args.Selection = {Index("RunAvgRight"), Index("And"), Index("And")};
  args.Factor = 255;
  ApplyRowFilters(b, args);
  EXPECT_EQ(GetBValue(b.GetPixel(0, 1)), 200);
  EXPECT_EQ(GetBValue(b.GetPixel(1, 1)), 100);
  EXPECT_EQ(GetBValue(b.GetPixel(2, 1)), 50);

  // Trace writes the trace byte where a neighbour differs; Troop writes into
  // the next row, which the next step reads.
  TBitmap t(6, 4);
  t.SetPixel(2, 1, clBlack);
  args.Selection = {Index("Trace"), Index("And"), Index("And")};
  args.TraceByte = 77;
  ApplyRowFilters(t, args);
  EXPECT_EQ(GetBValue(t.GetPixel(1, 1)), 77);
  EXPECT_EQ(GetBValue(t.GetPixel(2, 1)), 77);
  EXPECT_EQ(GetBValue(t.GetPixel(4, 1)), 255);  // no neighbour differs

  // Narrow and low images stay as they are, whatever the functions.
  for (int w = 1; w <= 3; ++w)
    for (int k = 0; k < kUserFilterCount; ++k) {
      TBitmap n = Filled(w, 6, RGB(10, 20, 30));
      args.Selection = {k, k, k};
      ApplyRowFilters(n, args);
      ASSERT_EQ(n.GetPixel(w - 1, 3), RGB(10, 20, 30)) << w << " " << k;
    }
  for (int k = 0; k < kUserFilterCount; ++k) {
    TBitmap low = Filled(40, 2, RGB(10, 20, 30));
    args.Selection = {k, k, k};
    ApplyRowFilters(low, args);
    ASSERT_EQ(low.GetPixel(5, 1), RGB(10, 20, 30)) << k;
  }
  // Every function on a busy image stays inside it (the sanitizers watch).
  SeedRandom(5);
  for (int k = 0; k < kUserFilterCount; ++k) {
    TBitmap busy(4, 5);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 4; ++x) busy.SetPixel(x, y, RGB(x * 60, y * 50, (x * y * 37) & 255));
    args.Selection = {k, (k + 1) % kUserFilterCount, (k + 2) % kUserFilterCount};
    ApplyRowFilters(busy, args);
  }
}

TEST(QuickBackdrops, ValuesAtChosenPoints) {
  const auto at = [](const char* name, int y, int x, int k, std::uint8_t red = 0) {
    int index = -1;
    for (int i = 0; i < kBackdropCount; ++i)
      if (kBackdropNames[static_cast<std::size_t>(i)] == name) index = i;
    TBackdropArgs a;
    a.Factor = static_cast<std::uint8_t>(k);
    a.Offset = {red, 0, 0};
    return static_cast<int>(BackdropValue(index, y, x, a));
  };
  EXPECT_EQ(at("Prod", 10, 30, 255), 45);
  EXPECT_EQ(at("Sub", 5, 2, 16), 253);  // -3
  EXPECT_EQ(at("Inner", 300, 7, 255), 300 - 256);
  EXPECT_EQ(at("OutRed", 3, 100, 255, 5), 500 & 255);
  EXPECT_EQ(at("Mod3", 7, 37, 16), (37 % 16) % (7 % 16 + 1));
  EXPECT_EQ(at("SubProdSum", 70000, 3, 255), static_cast<std::uint8_t>((3u - 70000u) * (3u + 70000u)));
  EXPECT_EQ(at("ProdProdSum", 65536, 65536, 255), 0);  // 32-bit products wrap
  EXPECT_EQ(at("XOr3Mod", 9, 200, 16), 200);
  TBackdropArgs bad;
  bad.Factor = 0;
  EXPECT_THROW(BackdropValue(0, 1, 1, bad), Error);
  bad.Factor = 16;
  bad.Selection = {41, 0, 0};
  TBitmap b(2, 2);
  EXPECT_THROW(RenderBackdrop(b, bad), Error);
}

TEST(QuickBackdrops, RendersEachByteFromItsButtonOnAnyThreadCount) {
  TBackdropArgs a;
  a.Factor = 37;
  a.Offset = {128, 3, 250};
  for (int w : {1, 2, 3, 301}) {
    for (int f = 0; f < kBackdropCount; ++f) {
      a.Selection = {f, (f + 17) % kBackdropCount, (f + 29) % kBackdropCount};
      TBitmap b(w, 600);
      RenderBackdrop(b, a);
      for (int y = 0; y < 600; y += 59)
        for (int x = 0; x < w; x += 7) {
          const std::uint8_t* p = b.ScanLine(y) + 3 * x;
          for (int c = 0; c < 3; ++c)
            ASSERT_EQ(p[c], static_cast<std::uint8_t>(BackdropValue(a.Selection[static_cast<std::size_t>(c)], y, x, a) +
                                                      a.Offset[static_cast<std::size_t>(c)]))
                << w << " " << f << " " << c << " at " << x << "," << y;
        }
    }
  }
  // All "Inner": a grey ramp down the rows, repeating every 256.
  a.Selection = {17, 17, 17};
  a.Offset = {0, 0, 0};
  TBitmap ramp(3, 600);
  RenderBackdrop(ramp, a);
  EXPECT_EQ(ramp.GetPixel(2, 100), RGB(100, 100, 100));
  EXPECT_EQ(ramp.GetPixel(0, 356), RGB(100, 100, 100));
}

}  // namespace
}  // namespace kroma
