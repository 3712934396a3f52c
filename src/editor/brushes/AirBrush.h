#pragma once
// The airbrush (oxAirBrush1): a soft stamp of its colour and shape, blended
// into the image at most once per interval while the pointer moves.
#include <cstdint>
#include <vector>

#include "core/Bitmap.h"
#include "core/Types.h"

namespace kroma {

enum class TAirBrushShape { Round, Square, LeftSlash, RightSlash, Horizontal, Vertical, Spray };

class ToxAirBrush {
 public:
  // Sizes the stamp may have; other sizes are ignored.
  static constexpr int kMinSize = 10, kMaxSize = 200;
  // `now`: the tick count at creation, the start of the first interval.
  explicit ToxAirBrush(std::uint32_t now = 0);

  int Size() const { return size_; }
  void SetSize(int size);  // 10 .. 200; the stamp is made again
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  int Intensity() const { return intensity_; }  // opacity in per cent
  void SetIntensity(int percent);                // 1 .. 100
  TAirBrushShape Shape() const { return shape_; }
  void SetShape(TAirBrushShape shape);
  int Interval = 100;  // the least milliseconds between two stamps

  // True when more than Interval milliseconds passed since the last stamp
  // (the tick count wraps at 2^32); the stamp's time is then `now`.
  bool TimeToPaint(std::uint32_t now);
  // Blends the stamp centred on (x, y) into a 24-bit image: inside the
  // shape each channel becomes rnd((1 - k) image + k colour), k the
  // intensity. Every pixel of the shape is painted, also in white; the
  // rest stays. Returns the rectangle it may have changed.
  TRect PaintAt(TBitmap& image, int x, int y) const;

  // The shape: one byte a pixel, Size x Size, 1 inside.
  const std::vector<std::uint8_t>& Mask() const { return mask_; }

 private:
  void UpdateStamp();

  int size_ = 40;
  TColor color_ = clBlack;
  int intensity_ = 10;
  TAirBrushShape shape_ = TAirBrushShape::Round;
  std::uint32_t lastTick_;
  std::vector<std::uint8_t> mask_;
};

}  // namespace kroma
