// Colour planes: integer HSV, and every plane of a few telling colours
// made in one pass, tinted or grey.
#include <gtest/gtest.h>

#include "core/Bitmap.h"
#include "effects/ColorPlanes.h"

namespace kroma {
namespace {

TEST(ColorPlanes, PlanesOfTellingColours) {
  struct Case {
    TColor color;
    THsv hsv;
    int hueGrey;
  };
  const Case cases[] = {
      {RGB(255, 0, 0), {0, 255, 255}, 0},
      {RGB(90, 90, 90), {0, 0, 90}, 0},
      {RGB(255, 0, 1), {0, 255, 255}, 0},  // (0 - 1) * 60 div 255 truncates to 0
      {RGB(0, 0, 255), {240, 255, 255}, 170},
  };
  for (const Case& c : cases) {
    const int r = GetRValue(c.color), g = GetGValue(c.color), b = GetBValue(c.color);
    const THsv hsv = RgbToHsv(r, g, b);
    TBitmap picture(3, 2);
    picture.Fill(c.color);
    for (bool mono : {false, true}) {
      const TColorPlanes p = MakeColorPlanes(picture, mono);
      const int grey = (r + g + b) / 3;
      EXPECT_EQ(p.Gray.GetPixel(2, 1), RGB(grey, grey, grey));
      EXPECT_EQ(p.Red.GetPixel(2, 1), mono ? RGB(r, r, r) : RGB(r, 0, 0));
      EXPECT_EQ(p.Green.GetPixel(2, 1), mono ? RGB(g, g, g) : RGB(0, g, 0));
      EXPECT_EQ(p.Blue.GetPixel(2, 1), mono ? RGB(b, b, b) : RGB(0, 0, b));
      const int hue = (hsv.H * 255 * 2 + 359) / (2 * 359);
      EXPECT_EQ(p.Hue.GetPixel(0, 0), RGB(hue, hue, hue));
      EXPECT_EQ(p.Saturation.GetPixel(0, 0), RGB(hsv.S, hsv.S, hsv.S));
      EXPECT_EQ(p.Value.GetPixel(0, 0), RGB(hsv.V, hsv.V, hsv.V));
    }
    EXPECT_EQ(hsv, c.hsv);
    EXPECT_EQ(GetRValue(MakeColorPlanes(picture, false).Hue.GetPixel(1, 1)), c.hueGrey);
  }
  // A hue that comes out negative wraps: (0 - 100) * 60 div 200 = -30 gives 330.
  EXPECT_EQ(RgbToHsv(200, 0, 100).H, 330);
}

}  // namespace
}  // namespace kroma
