#include <gtest/gtest.h>

#include <vector>

#include "TestImages.h"
#include "core/Error.h"
#include "effects/TraceEdges.h"

namespace kroma {
namespace {

using testing::At;
using testing::Bgr;

// An 8-bit picture from rows of indices ('.' 0, '#' 1, other digits themselves).
TBitmap Indices(const std::vector<const char*>& rows) {
  std::vector<TColor> palette(256);
  for (int i = 0; i < 256; ++i) palette[static_cast<std::size_t>(i)] = RGB(i, i, i);
  const int w = static_cast<int>(std::char_traits<char>::length(rows[0]));
  TBitmap b(w, static_cast<int>(rows.size()), pf8bit, palette);
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < w; ++x) {
      const char c = rows[static_cast<std::size_t>(y)][x];
      b.ScanLine(y)[x] = static_cast<std::uint8_t>(c == '.' ? 0 : c == '#' ? 1 : c - '0');
    }
  return b;
}

// The marks as rows: 'x' marked, '.' not.
std::vector<std::string> Marks(const TBitmap& traced) {
  std::vector<std::string> rows;
  for (int y = 0; y < traced.Height(); ++y) {
    std::string row;
    for (int x = 0; x < traced.Width(); ++x) row += At(traced, x, y) == Bgr{7, 7, 7} ? 'x' : '.';
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::string> Trace(const TBitmap& indices, int passes) {
  TBitmap target(indices.Width(), indices.Height());
  TraceEdges(indices, target, passes, 7);
  return Marks(target);
}

TEST(TraceEdges, OneColourHasNoEdges) {
  const TBitmap flat = Indices({"......", "......", "......"});
  EXPECT_EQ(Trace(flat, 15), Marks(TBitmap(6, 3)));
}

TEST(TraceEdges, ShapesOnABackgroundGainAnOutlineOfTheBackground) {
  // The first edge met has the background on the current side: the shape's colour is kept, and
  // the background pixel on every side of the shape is marked (not the corners).
  const TBitmap shape = Indices({
      "........",
      "........",
      "...##...",
      "...##...",
      "........",
      "........",
  });
  const std::vector<std::string> outline = {
      "........",
      "...xx...",
      "..x..x..",
      "..x..x..",
      "...xx...",
      "........",
  };
  EXPECT_EQ(Trace(shape, 1), outline);
  EXPECT_EQ(Trace(shape, 2), outline);
}

TEST(TraceEdges, SecondPassSweepsBackAndLaterPassesAddNothing) {
  // Three colours: pairs in which neither side has the kept colour mark the current pixel, which
  // the backward sweep takes from the other side.
  const TBitmap stripes = Indices({
      "..1122..",
      "..1122..",
      "..1122..",
      "..1122..",
  });
  const std::vector<std::string> one = Trace(stripes, 1);
  const std::vector<std::string> two = Trace(stripes, 2);
  EXPECT_NE(one, two);
  EXPECT_EQ(Trace(stripes, 15), two);
  const TBitmap noise = [] {
    TBitmap n = testing::Noise(40, 30);
    n.SetPixelFormat(pf8bit);
    return n;
  }();
  EXPECT_EQ(Trace(noise, 15), Trace(noise, 2));
}

TEST(TraceEdges, TinyPicturesAndWrongInputs) {
  for (auto [w, h] : {std::pair{1, 1}, {2, 5}, {5, 1}, {3, 2}}) {
    TBitmap indices(w, h, pf8bit);
    TBitmap target(w, h);
    EXPECT_NO_THROW(TraceEdges(indices, target, 2, 0)) << w << " x " << h;
  }
  TBitmap indices(4, 4, pf8bit), wrongSize(5, 4), wrongFormat(4, 4, pf8bit);
  EXPECT_THROW(TraceEdges(indices, wrongSize, 1, 0), Error);
  EXPECT_THROW(TraceEdges(indices, wrongFormat, 1, 0), Error);
}

}  // namespace
}  // namespace kroma
