/*
 * Splits a picture into seven 24-bit planes in one pass over its rows. Each source pixel gives a
 * grey average, three channel planes, and its hue, saturation and value written as grey. RgbToHsv
 * does the integer conversion per pixel, and a 360-entry table turns a hue into a grey level.
 */
#include "effects/ColorPlanes.h"

#include <algorithm>

#include "effects/FilterSupport.h"

namespace kroma {

THsv RgbToHsv(int r, int g, int b) {
  const int mx = std::max({r, g, b}), mn = std::min({r, g, b});
  THsv hsv;
  hsv.V = mx;
  // Example: r 200, g 100, b 50 gives V 200 and S 150 * 255 / 200 = 191.
  hsv.S = mx == 0 ? 0 : (mx - mn) * 255 / mx;
  if (hsv.S == 0) return hsv;
  const int d = mx - mn;
  // Ties go to red first, then green. For r 200, g 100, b 50, H is 50 * 60 / 150 = 20; for g 50, b
  // 100 it is -20, which becomes 340.
  if (r == mx)
    hsv.H = (g - b) * 60 / d;
  else if (g == mx)
    hsv.H = (b - r) * 60 / d + 120;
  else
    hsv.H = (r - g) * 60 / d + 240;
  if (hsv.H < 0) hsv.H += 360;
  return hsv;
}

TColorPlanes MakeColorPlanes(const TBitmap& picture, bool splitMonochrome) {
  const int w = picture.Width(), h = picture.Height();
  TColorPlanes p{TBitmap(w, h), TBitmap(w, h), TBitmap(w, h), TBitmap(w, h),
                 TBitmap(w, h), TBitmap(w, h), TBitmap(w, h)};
  TBitmap* planes[] = {&p.Gray, &p.Red, &p.Green, &p.Blue, &p.Hue, &p.Saturation, &p.Value};
  // MulDiv(H, 255, 359), rounded: no hue lands on a half.
  int hueGrey[360];
  // Example: hue 359 gives 183449 / 718 = 255.
  for (int i = 0; i < 360; ++i) hueGrey[i] = (i * 255 * 2 + 359) / (2 * 359);
  TBitmap scratch;
  // An already 24-bit picture is read in place; any other is converted into scratch, which must
  // outlive the pass.
  const TBitmap& source = detail::View24Bit(picture, scratch);
  // The work per row, w * 21, matches the seven planes of three bytes written for each pixel.
  detail::ForEachRowBand(p.Gray, std::int64_t{w} * 21, [&](int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
      const std::uint8_t* s = source.ScanLine(y);
      std::uint8_t* out[7];
      for (int i = 0; i < 7; ++i) out[i] = planes[i]->ScanLine(y);
      for (int x = 0; x < w; ++x, s += 3) {
        // 24-bit scan lines hold blue, green, red in that order.
        const int b = s[0], g = s[1], r = s[2];
        const auto put = [&](int plane, int blue, int green, int red) {
          std::uint8_t* q = out[plane] + 3 * x;
          q[0] = static_cast<std::uint8_t>(blue);
          q[1] = static_cast<std::uint8_t>(green);
          q[2] = static_cast<std::uint8_t>(red);
        };
        const int grey = (r + g + b) / 3;
        put(0, grey, grey, grey);
        if (splitMonochrome) {
          put(1, r, r, r);
          put(2, g, g, g);
          put(3, b, b, b);
        } else {
          put(1, 0, 0, r);
          put(2, 0, g, 0);
          put(3, b, 0, 0);
        }
        const THsv hsv = RgbToHsv(r, g, b);
        // Every branch of RgbToHsv keeps H within 0 .. 359, so the table index stays in range.
        const int hue = hueGrey[hsv.H];
        put(4, hue, hue, hue);
        put(5, hsv.S, hsv.S, hsv.S);
        put(6, hsv.V, hsv.V, hsv.V);
      }
    }
  });
  return p;
}

}  // namespace kroma
