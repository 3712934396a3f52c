// The warps over a window of a larger picture, as the brushes use them:
// over the whole picture each gives what the whole-image warp gives; over
// a part it gives what the whole warp gives there for the picture white
// outside the part.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "TestImages.h"
#include "core/Canvas.h"
#include "core/Error.h"
#include "effects/PaintFX.h"
#include "effects/Resample.h"
#include "effects/ResampleFilters.h"
#include "effects/Warps.h"

namespace kroma {
namespace {

using FX = TkelPaintFX;

// The rectangle r of b (inside b).
TBitmap Part(const TBitmap& b, const TRect& r) {
  // Right and Bottom are exclusive, so the copy is r.Width() by r.Height().
  TBitmap out(r.Width(), r.Height());
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) testing::Put(out, x - r.Left, y - r.Top, testing::At(b, x, y));
  return out;
}

// b with every pixel outside r white.
TBitmap WhiteOutside(const TBitmap& b, const TRect& r) {
  // Only pixels inside r are copied; everything else keeps the white a new bitmap starts with.
  TBitmap out(b.Width(), b.Height());
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) testing::Put(out, x, y, testing::At(b, x, y));
  return out;
}

// Each entry pairs a name with the same warp and the same parameters called two ways: on a whole
// bitmap and through a window.
struct Warp {
  std::string name;
  // The whole warp: source to target (the target starts as a copy of the source).
  std::function<void(const TBitmap&, TBitmap&)> whole;
  // The window carries the part's pixels, its offset and the full picture size. The rotate lambda
  // therefore takes s.Width / 2 and s.Height / 2 from the full picture, so it turns about the same
  // centre as the whole warp.
  std::function<void(const TWarpWindow&, TBitmap&)> window;
};

std::vector<Warp> Warps() {
  std::vector<Warp> w = {
      {"fisheye", [](const TBitmap& s, TBitmap& t) { FxFishEye(s, t, 0.7); },
       [](const TWarpWindow& s, TBitmap& t) { FxFishEyeWindow(s, t, 0.7); }},
      {"twist", [](const TBitmap& s, TBitmap& t) { FxTwist(s, t, 3); },
       [](const TWarpWindow& s, TBitmap& t) { FxTwistWindow(s, t, 3); }},
      {"rotate", [](const TBitmap& s, TBitmap& t) { FX::SmoothRotate(s, t, s.Width() / 2, s.Height() / 2, 33.3); },
       [](const TWarpWindow& s, TBitmap& t) { FxSmoothRotateWindow(s, t, s.Width / 2, s.Height / 2, 33.3); }},
  };
  // Squeeze styles 7 to 13 and split styles 14 and 15, all at strength 9.
  for (int style = 7; style <= 13; ++style)
    w.push_back({"squeeze " + std::to_string(style),
                 [style](const TBitmap& s, TBitmap& t) { FX::Squeeze(s, t, style, 9); },
                 [style](const TWarpWindow& s, TBitmap& t) { FxSqueezeWindow(s, t, style, 9); }});
  for (int style = 14; style <= 15; ++style)
    w.push_back({"split " + std::to_string(style),
                 [style](const TBitmap& s, TBitmap& t) { FX::SplitMorph(s, t, style, 9); },
                 [style](const TWarpWindow& s, TBitmap& t) { FxSplitMorphWindow(s, t, style, 9); }});
  return w;
}

// Each warp runs once on the picture whitened outside the part, and once on just the part's pixels
// through a window at the part's offset; the window result must match the whole result cropped to
// the part. The parts cover the full picture, an inner rectangle, a bottom band, a top-right
// corner and a single pixel.
TEST(WarpWindow, WholeAndPartsMatchTheWholeWarp) {
  const TBitmap picture = testing::Noise(61, 47, 4);
  const TRect parts[] = {{0, 0, 61, 47}, {10, 5, 40, 30}, {0, 20, 61, 47}, {50, 0, 61, 12}, {3, 3, 4, 4}};
  testing::TThreadCountScope threads;
  for (int count : {1, 2}) {
    SetFilterThreadCount(count);
    for (const Warp& warp : Warps())
      for (const TRect& r : parts) {
        SCOPED_TRACE(warp.name + " part " + std::to_string(r.Left) + "," + std::to_string(r.Top) + " threads " +
                     std::to_string(count));
        const TBitmap source = WhiteOutside(picture, r);
        // Both targets start as copies of their sources, as the whole-warp contract describes.
        TBitmap whole = source;
        warp.whole(source, whole);
        const TBitmap pixels = Part(picture, r);
        TBitmap part = pixels;
        warp.window({&pixels, r.Left, r.Top, picture.Width(), picture.Height()}, part);
        EXPECT_TRUE(SameImage(part, Part(whole, r)));
      }
  }
}

// ResampleWindow gets the source window, a target part with its offset, and the full target size,
// and must equal the full resample of the whitened picture cropped to that part.
TEST(WarpWindow, ResampleOfAWindowIsResampleThere) {
  // A strip 8 x 30 stretched to 30 x 30, and a picture reduced.
  struct Case {
    int sw, sh, tw, th;
    TRect sourcePart, targetPart;
  } cases[] = {
      {8, 30, 30, 30, {0, 0, 8, 30}, {0, 0, 30, 30}},
      {8, 30, 30, 30, {0, 10, 8, 30}, {5, 12, 29, 30}},
      {40, 33, 13, 9, {4, 0, 40, 20}, {2, 1, 11, 9}},
      {1, 1, 5, 7, {0, 0, 1, 1}, {1, 1, 4, 6}},
  };
  for (const Case& c : cases) {
    const TBitmap picture = testing::Noise(c.sw, c.sh, 7);
    TBitmap whole(c.tw, c.th);
    Resample(WhiteOutside(picture, c.sourcePart), whole, MitchellFilter, 2.0f);
    const TBitmap pixels = Part(picture, c.sourcePart);
    TBitmap part(c.targetPart.Width(), c.targetPart.Height());
    ResampleWindow({&pixels, c.sourcePart.Left, c.sourcePart.Top, c.sw, c.sh}, part, c.targetPart.Left,
                   c.targetPart.Top, c.tw, c.th, MitchellFilter, 2.0f);
    EXPECT_TRUE(SameImage(part, Part(whole, c.targetPart))) << c.sw << "x" << c.sh << " -> " << c.tw << "x" << c.th;
  }
  const TBitmap one(1, 1);
  TBitmap out(3, 3);
  // A target part at left 2 that is 3 wide would end at 5, past the full target width of 4, so
  // this must throw.
  EXPECT_THROW(ResampleWindow({&one, 0, 0, 1, 1}, out, 2, 0, 4, 4, MitchellFilter, 2.0f), Error);
}

// The rimple written out: rows from the top, columns from the left.
TBitmap ReferenceRimple(const TBitmap& picture, const TRect& part, double amount) {
  TBitmap out = Part(picture, part);
  // Distances are measured from (r, r) and moved pixels are placed around (r, cy); on the 40 x 40
  // picture these are the same point.
  const double r = picture.Width() / 2, cy = picture.Height() / 2;
  for (int j = part.Top; j < part.Bottom; ++j)
    for (int i = part.Left; i < part.Right; ++i) {
      const double u = i - r, v = r - j, d = std::sqrt(u * u + v * v);
      // The radius is pushed by a sine ripple of height r / amount that repeats amount times
      // across the radius. With amount 1, r 20 and d 5, sin(pi / 2) = 1 gives 25, which lies
      // outside (0, r), so that pixel is skipped.
      const double moved = d + (r / amount) * std::sin(2 * M_PI * amount * d / r);
      if (!(moved > 0 && moved < r)) continue;
      const double phi = std::atan2(v, u);
      // lrint rounds to the nearest integer, halves to even in the default mode. Targets are
      // shifted into part coordinates and kept only when they fall inside the part, and later
      // pixels overwrite earlier ones, so the sweep order decides the result.
      const long tx = static_cast<long>(r) + std::lrint(moved * std::cos(phi)) - part.Left;
      const long ty = static_cast<long>(cy) + std::lrint(moved * std::sin(phi)) - part.Top;
      if (tx >= 0 && ty >= 0 && tx < part.Width() && ty < part.Height())
        testing::Put(out, static_cast<int>(tx), static_cast<int>(ty), testing::At(picture, i, j));
    }
  return out;
}

// Each amount and part must match the reference and must also move at least one pixel.
TEST(WarpWindow, RimpleScattersWithinItsSquare) {
  const TBitmap picture = testing::Noise(40, 40, 2);
  for (double amount : {1.0, 3.7, 11.0})
    for (const TRect& r : {TRect{0, 0, 40, 40}, TRect{5, 9, 31, 40}}) {
      const TBitmap pixels = Part(picture, r);
      TBitmap out = pixels;
      FxRimpleWindow({&pixels, r.Left, r.Top, 40, 40}, out, amount);
      EXPECT_TRUE(SameImage(out, ReferenceRimple(picture, r, amount))) << amount;
      EXPECT_FALSE(SameImage(out, pixels));
    }
  // Amounts below 1 are 1; odd and tiny sizes stay inside.
  for (auto [w, h] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{15, 3}, std::pair{3, 15}}) {
    const TBitmap pixels = testing::Noise(w, h);
    TBitmap out = pixels;
    // A negative amount must give the same result as 1, and the odd and tiny sizes must run
    // without leaving the bitmap.
    FxRimpleWindow({&pixels, 0, 0, w, h}, out, -5);
    TBitmap once = pixels;
    FxRimpleWindow({&pixels, 0, 0, w, h}, once, 1);
    EXPECT_TRUE(SameImage(out, once));
  }
}

}  // namespace
}  // namespace kroma
