// Squeeze and SplitMorph: every source row stretched (nearest pixel) into a
// span of its target row whose ends follow the row's position.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "core/Bitmap.h"
#include "core/Numeric.h"
#include "effects/FilterSupport.h"
#include "effects/PaintFX.h"
#include "effects/PaintWarpSupport.h"
#include "effects/Warps.h"

namespace kroma {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

bool SameSize(const TBitmap& a, const TBitmap& b) { return a.Width() == b.Width() && a.Height() == b.Height(); }

// y / (h - 1) as a real; 0 for a one-row image, whose divisor is 0.
float RowFraction(int y, int height) {
  return height > 1 ? static_cast<float>(y) / static_cast<float>(height - 1) : 0.0f;
}

// Round(a |v|), limited to 0 .. a (single precision does not hold every a).
int Reach(int a, float v) { return TrimInt(SaturateRound(static_cast<float>(a) * std::fabs(v)), 0, a); }

struct Span {
  int left, right;
};

// The target span of row y for styles 7 to 13; a is already limited to
// 0 .. width div 2, so every span lies inside the row.
Span SqueezeSpan(int style, int a, int y, int width, int height) {
  const int centre = width / 2;
  int m = 0;
  switch (style) {
    case 7:
      return {a, width - a};
    case 8:
      m = TrimInt(SaturateRound(static_cast<float>(std::int64_t{a} * (height - y - 1)) / static_cast<float>(height)), 0,
                  a);
      return {m, width - m};
    case 9:
      m = TrimInt(SaturateRound(static_cast<float>(std::int64_t{a} * y) / static_cast<float>(height)), 0, a);
      return {m, width - m};
    case 10:
      m = Reach(a, std::cos(RowFraction(y, height) * kPi));
      return {m, width - m};
    case 11:
      m = Reach(a, std::sin(RowFraction(y, height) * kPi));
      return {m, width - m};
    case 12:
      m = Reach(a, std::sin(RowFraction(y, height) * kPi));
      return {centre - m, centre + m};
    default: {  // 13: 2 pi y / (h - 1), 0 on a one-row image
      const float angle = height > 1 ? 2.0f * kPi * static_cast<float>(y) / static_cast<float>(height - 1) : 0.0f;
      m = Reach(a, std::sin(angle));
      return {centre - m, centre + m};
    }
  }
}

// The squeeze into `target`, which covers columns left .. and rows top ..
// of a target the size of the width x height source; pixel(x, y) reads
// the source.
template <typename Pixel>
void SqueezeInto(const Pixel& pixel, int width, int height, int style, int amount, TBitmap& target, int left,
                 int top) {
  const int a = std::clamp(amount, 0, width / 2);  // a negative amount squeezes nothing
  for (int r = 0; r < target.Height(); ++r) {
    const int y = top + r;
    const Span span = SqueezeSpan(style, a, y, width, height);
    if (span.right <= span.left) continue;
    detail::StretchSpanPart([&](int j) { return pixel(j, y); }, width, span.left, span.right - span.left, left,
                            std::int64_t{left} + target.Width(), target.ScanLine(r));
  }
}

// The split into `target` as for SqueezeInto; amount is at least 1.
template <typename Pixel>
void SplitInto(const Pixel& pixel, int width, int height, int style, int amount, TBitmap& target, int left, int top) {
  const int half = width / 2;
  const int a = std::min(amount, half);
  const std::int64_t right = std::int64_t{left} + target.Width();
  for (int r = 0; r < target.Height(); ++r) {
    const int y = top + r;
    const float angle = RowFraction(y, height) * kPi;
    const int m = Reach(a, style == 14 ? std::sin(angle) : std::cos(angle));
    if (m < 1) continue;
    std::uint8_t* out = target.ScanLine(r);
    // The left half into (0, m), then the right half into (width - m - 1,
    // width - 1): the last column keeps its content.
    detail::StretchSpanPart([&](int j) { return pixel(j, y); }, half, 0, m, left, right, out);
    detail::StretchSpanPart([&](int j) { return pixel(half + j, y); }, half, width - m - 1, m, left, right, out);
  }
}

}  // namespace

void TkelPaintFX::Squeeze(const TBitmap& source, TBitmap& target, int style, int amount) {
  if (style < 7 || style > 13 || source.Empty() || !SameSize(source, target)) return;
  TBitmap scratch;
  const TBitmap& src = detail::WarpSource(source, target, scratch);
  detail::Ensure24Bit(target);
  SqueezeInto([&](int x, int y) { return src.ScanLine(y) + std::int64_t{x} * 3; }, src.Width(), src.Height(), style,
              amount, target, 0, 0);
}

void TkelPaintFX::SplitMorph(const TBitmap& source, TBitmap& target, int style, int amount) {
  if ((style != 14 && style != 15) || source.Empty() || !SameSize(source, target)) return;
  TBitmap scratch;
  const TBitmap& src = detail::WarpSource(source, target, scratch);
  if (amount <= 0) {  // a negative amount is taken as 0
    target = src;
    return;
  }
  detail::Ensure24Bit(target);
  SplitInto([&](int x, int y) { return src.ScanLine(y) + std::int64_t{x} * 3; }, src.Width(), src.Height(), style,
            amount, target, 0, 0);
}

void FxSqueezeWindow(const TWarpWindow& source, TBitmap& target, int style, int amount) {
  if (style < 7 || style > 13 || source.Width <= 0 || source.Height <= 0) return;
  detail::CheckWindowTarget(source, target);
  detail::Ensure24Bit(target);
  const detail::TWindowPixels pixels(source);
  SqueezeInto(pixels, source.Width, source.Height, style, amount, target, source.Left, source.Top);
}

void FxSplitMorphWindow(const TWarpWindow& source, TBitmap& target, int style, int amount) {
  if ((style != 14 && style != 15) || source.Width <= 0 || source.Height <= 0) return;
  detail::CheckWindowTarget(source, target);
  if (amount <= 0) {
    target = *source.Pixels;
    target.SetPixelFormat(pf24bit);
    return;
  }
  detail::Ensure24Bit(target);
  const detail::TWindowPixels pixels(source);
  SplitInto(pixels, source.Width, source.Height, style, amount, target, source.Left, source.Top);
}

}  // namespace kroma
