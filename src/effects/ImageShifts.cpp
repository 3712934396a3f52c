#include "effects/ImageShifts.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/Bitmap.h"
#include "core/Error.h"
#include "core/Random.h"
#include "effects/FilterSupport.h"

namespace kroma {
namespace {

// fn(row) over every row, split across the filter threads.
template <typename Fn>
void EachRow(TBitmap& bitmap, Fn fn) {
  detail::Ensure24Bit(bitmap);
  if (bitmap.Empty()) return;
  detail::ForEachRowBand(bitmap, bitmap.Width(), [&](int y0, int y1) {
    for (int y = y0; y < y1; ++y) fn(bitmap.ScanLine(y));
  });
}

void RollRows(TBitmap& bitmap, bool up) {
  detail::Ensure24Bit(bitmap);
  const int h = bitmap.Height();
  if (h < 2 || bitmap.Width() == 0) return;
  // Moving rows is moving pointers' worth of bytes: a copy of the bitmap
  // shares its bands, so each row is written once from the old one.
  const TBitmap old = bitmap;
  const std::size_t n = detail::RowBytes(bitmap);
  detail::ForEachRowBand(bitmap, bitmap.Width(), [&](int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
      const int from = up ? (y + 1) % h : (y + h - 1) % h;
      std::memcpy(bitmap.ScanLine(y), old.ScanLine(from), n);
    }
  });
}

}  // namespace

void FxRollLeft(TBitmap& bitmap) {
  const int w = bitmap.Width();
  EachRow(bitmap, [w](std::uint8_t* row) { std::rotate(row, row + 3, row + std::size_t{3} * static_cast<std::size_t>(w)); });
}

void FxRollRight(TBitmap& bitmap) {
  const int w = bitmap.Width();
  EachRow(bitmap, [w](std::uint8_t* row) {
    std::uint8_t* end = row + std::size_t{3} * static_cast<std::size_t>(w);
    std::rotate(row, end - 3, end);
  });
}

void FxRollUp(TBitmap& bitmap) { RollRows(bitmap, true); }
void FxRollDown(TBitmap& bitmap) { RollRows(bitmap, false); }

void FxRollColors(TBitmap& bitmap) {
  const int w = bitmap.Width();
  EachRow(bitmap, [w](std::uint8_t* p) {
    for (int x = 0; x < w; ++x, p += 3) {
      const std::uint8_t b = p[0];
      p[0] = p[1];
      p[1] = p[2];
      p[2] = b;
    }
  });
}

void FxSwapChannels(TBitmap& bitmap, int a, int b) {
  if (a < 0 || a > 2 || b < 0 || b > 2) throw Error("Channels are 0, 1 and 2");
  const int w = bitmap.Width();
  EachRow(bitmap, [=](std::uint8_t* p) {
    for (int x = 0; x < w; ++x, p += 3) std::swap(p[a], p[b]);
  });
}

// The scan of the original runs away from the neighbours, so every
// comparison reads a pixel not yet changed: the result is that of
// comparing with a copy, which lets the rows go to several threads.
void FxShadow(TBitmap& bitmap, TShadowDirection direction) {
  detail::Ensure24Bit(bitmap);
  constexpr int kReach = 4;
  const int w = bitmap.Width(), h = bitmap.Height();
  if (w <= kReach || h <= kReach) return;
  const bool down = direction == TShadowDirection::UpLeft || direction == TShadowDirection::UpRight;
  const bool right = direction == TShadowDirection::UpLeft || direction == TShadowDirection::DownLeft;
  const int ny = down ? kReach : -kReach, nx = right ? kReach : -kReach;
  const TBitmap old = bitmap;
  // Rows and columns that have the neighbour.
  const int yFrom = down ? 0 : kReach, yTo = down ? h - kReach : h;
  const int xFrom = right ? 0 : kReach, xTo = right ? w - kReach : w;
  const auto bytes = static_cast<std::size_t>(3 * (xTo - xFrom));
  detail::ForEachRowBand(bitmap, w, [&](int y0, int y1) {
    for (int y = std::max(y0, yFrom); y < std::min(y1, yTo); ++y) {
      const std::uint8_t* near = old.ScanLine(y + ny) + 3 * static_cast<std::ptrdiff_t>(xFrom + nx);
      const std::uint8_t* self = old.ScanLine(y) + 3 * static_cast<std::ptrdiff_t>(xFrom);
      std::uint8_t* out = bitmap.ScanLine(y) + 3 * static_cast<std::ptrdiff_t>(xFrom);
      for (std::size_t i = 0; i < bytes; ++i)
        out[i] = static_cast<std::uint8_t>(std::min<int>(self[i], near[i] + 1));
    }
  });
}

void FxSprayImage(TBitmap& bitmap, int spread) {
  detail::Ensure24Bit(bitmap);
  const int w = bitmap.Width(), h = bitmap.Height();
  if (bitmap.Empty()) return;
  spread = std::clamp(spread, 0, 1 << 29);  // 2 d stays an int
  // Column-major over rows that may live in different bands: take every
  // row's pointer once (the writes unshare the bands up front).
  bitmap.MakeWritable();
  std::vector<std::uint8_t*> rows(static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y) rows[static_cast<std::size_t>(y)] = bitmap.ScanLine(y);
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) {
      const int d = Random(spread);
      const int ex = Random(2 * d), ey = Random(2 * d);
      const std::int64_t sx = std::int64_t{x} + d - ex, sy = std::int64_t{y} + d - ey;
      if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
      std::memcpy(rows[static_cast<std::size_t>(y)] + 3 * x, rows[static_cast<std::size_t>(sy)] + 3 * sx, 3);
    }
  }
}

}  // namespace kroma
