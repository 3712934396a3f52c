#pragma once
// A picture taken apart into viewable planes: its grey version, the red,
// green and blue planes (tinted or grey) and the hue, saturation and value
// planes as grey pictures.
#include "core/Bitmap.h"

namespace kroma {

struct THsv {
  int H = 0, S = 0, V = 0;  // H 0 .. 359, S and V 0 .. 255
  bool operator==(const THsv&) const = default;
};

// Integer HSV: V the largest channel, S (max - min) * 255 div max, H in
// sixty-degree steps from red, 0 when S is 0.
THsv RgbToHsv(int r, int g, int b);

struct TColorPlanes {
  TBitmap Gray, Red, Green, Blue, Hue, Saturation, Value;
};

// Every plane of a 24-bit picture in one pass over its rows (both cores):
// grey (r + g + b) div 3; with `splitMonochrome` the red plane is (r, r, r)
// and so on, else (r, 0, 0); hue as the grey MulDiv(H, 255, 359).
TColorPlanes MakeColorPlanes(const TBitmap& picture, bool splitMonochrome);

}  // namespace kroma
