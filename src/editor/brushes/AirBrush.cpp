/*
 * ToxAirBrush keeps a one-byte-a-pixel mask of its shape, rebuilt by UpdateStamp whenever the size
 * or shape changes. The constructor builds it too, so PaintAt always has a size x size mask.
 * TimeToPaint gates stamps by the tick count. PaintAt blends the colour through the mask into the
 * image.
 */
#include "editor/brushes/AirBrush.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "core/Canvas.h"

namespace kroma {

ToxAirBrush::ToxAirBrush(std::uint32_t now) : lastTick_(now) { UpdateStamp(); }

void ToxAirBrush::SetSize(int size) {
  // An out-of-range size is dropped, and the mask keeps the old size.
  if (size < kMinSize || size > kMaxSize) return;
  size_ = size;
  UpdateStamp();
}

// The mask holds only the shape, so a new colour needs no new stamp.
void ToxAirBrush::SetColor(TColor color) { color_ = color; }

void ToxAirBrush::SetIntensity(int percent) {
  if (percent >= 1 && percent <= 100) intensity_ = percent;
}

void ToxAirBrush::SetShape(TAirBrushShape shape) {
  shape_ = shape;
  UpdateStamp();
}

// The shape drawn with no pen and a black brush on white, as the stamp's
// figure; what is black is inside.
void ToxAirBrush::UpdateStamp() {
  const int w = size_, h = size_;
  mask_.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  if (shape_ == TAirBrushShape::Spray) {
    // Spray marks every third row and column strictly inside the circle of radius w/2. At size 40,
    // (0, 20) gives 400, which is not below 400, so it stays out.
    const int a = w / 2, b = h / 2;
    for (int i = 0; i < h; i += 3)
      for (int j = 0; j < w; j += 3)
        if ((j - a) * (j - a) + (i - b) * (i - b) < a * a) mask_[static_cast<std::size_t>(i * w + j)] = 1;
    return;
  }
  TBitmap figure(w, h);
  TCanvas& c = figure.Canvas();
  c.Pen.Style = psClear;
  c.Brush.SetColor(clBlack);
  switch (shape_) {
    case TAirBrushShape::Round: c.Ellipse(0, 0, w, h); break;
    case TAirBrushShape::Square: c.Rectangle(0, 0, w, h); break;
    case TAirBrushShape::LeftSlash: {
      // A band w/4 wide from the top-left corner to the bottom-right corner. At w = 40 its corners
      // are (0,0), (10,0), (39,39) and (29,39).
      const std::array<TPoint, 4> p{TPoint{0, 0}, {w / 4, 0}, {w - 1, h - 1}, {w - w / 4 - 1, h - 1}};
      c.Polygon(p);
      break;
    }
    case TAirBrushShape::RightSlash: {
      const std::array<TPoint, 4> p{TPoint{0, h - 1}, {w / 4, h - 1}, {w - 1, 0}, {w - w / 4 - 1, 0}};
      c.Polygon(p);
      break;
    }
    case TAirBrushShape::Horizontal: c.Rectangle(0, h / 4, w - 1, h - h / 4 - 1); break;
    case TAirBrushShape::Vertical: c.Rectangle(w / 4, 0, w - w / 4 - 1, h - 1); break;
    case TAirBrushShape::Spray: break;
  }
  // Only the first byte of each pixel is read. It is 0 where the black brush painted.
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* row = figure.ScanLine(y);
    for (int x = 0; x < w; ++x)
      if (row[3 * x] == 0) mask_[static_cast<std::size_t>(y * w + x)] = 1;
  }
}

bool ToxAirBrush::TimeToPaint(std::uint32_t now) {
  // Unsigned subtraction survives the wrap: a last tick of 4294967290 and a now of 10 differ by
  // 16. With Interval 100, a gap of 100 does not paint and a gap of 101 does.
  if (static_cast<std::uint32_t>(now - lastTick_) <= static_cast<std::uint32_t>(std::max(Interval, 0))) return false;
  lastTick_ = now;
  return true;
}

TRect ToxAirBrush::PaintAt(TBitmap& image, int x, int y) const {
  const int s = size_;
  // With 64-bit corners, x near the int limits cannot overflow. At size 40 and x = 5, x0 = -15.
  const std::int64_t x0 = std::int64_t{x} - s / 2, y0 = std::int64_t{y} - s / 2;
  const double k = intensity_ / 100.0;
  const TColor c = ColorToRGB(color_);
  const std::array<double, 3> stamp{static_cast<double>(GetBValue(c)), static_cast<double>(GetGValue(c)),
                                    static_cast<double>(GetRValue(c))};
  // This is clipped to the image. In the example, left = 0 and right = 25, and the mask column for
  // px = 0 is px - x0 = 15.
  const std::int64_t left = std::max<std::int64_t>(x0, 0), top = std::max<std::int64_t>(y0, 0);
  const std::int64_t right = std::min<std::int64_t>(x0 + s, image.Width());
  const std::int64_t bottom = std::min<std::int64_t>(y0 + s, image.Height());
  if (left >= right || top >= bottom) return {};
  for (std::int64_t py = top; py < bottom; ++py) {
    std::uint8_t* row = image.ScanLine(static_cast<int>(py));
    const std::uint8_t* inside = mask_.data() + (py - y0) * s;
    for (std::int64_t px = left; px < right; ++px) {
      if (!inside[px - x0]) continue;
      std::uint8_t* p = row + px * 3;
      for (int ch = 0; ch < 3; ++ch)
        p[ch] = static_cast<std::uint8_t>(std::nearbyint((1 - k) * p[ch] + k * stamp[static_cast<std::size_t>(ch)]));
    }
  }
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom)};
}

}  // namespace kroma
