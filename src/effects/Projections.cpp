#include "effects/Projections.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

#include "core/Bitmap.h"
#include "effects/FilterSupport.h"

namespace kroma {
namespace {

constexpr long double kHalfPi = std::numbers::pi_v<long double> / 2;

// The globe looks its share up by squared distance up to this many
// entries (32 MiB); farther distances, which only very wide images reach,
// are worked out where they are met, by the same function.
constexpr std::int64_t kGlobeCacheLimit = std::int64_t{1} << 22;

long double Trig(long double t, bool sinus) { return sinus ? std::sin(t) : std::cos(t); }

// The target: white, or the source itself when borders are retained.
TBitmap StartTarget(const TBitmap& src, const TProjectionOptions& options) {
  if (options.RetainBorders) {
    TBitmap copy = src;
    copy.Transparent = false;
    return copy;
  }
  return TBitmap(src.Width(), src.Height());
}

// The globe's share f of a pixel at squared distance d from the centre.
class TGlobeShare {
 public:
  TGlobeShare(int radius, std::int64_t farthest, const TProjectionOptions& options)
      : k_(kHalfPi / radius * static_cast<long double>(options.Factor)), sinus_(options.Sinus) {
    const std::int64_t reach = std::min(std::int64_t{radius} * radius, farthest);
    cache_.resize(static_cast<std::size_t>(std::min(reach + 1, kGlobeCacheLimit)));
    detail::RunRowBands(detail::PlanRowBands(static_cast<int>(cache_.size()), 64, 1), [&](int d0, int d1) {
      for (int d = d0; d < d1; ++d) cache_[static_cast<std::size_t>(d)] = Compute(d);
    });
  }
  double operator()(std::int64_t d) const {
    return d < static_cast<std::int64_t>(cache_.size()) ? cache_[static_cast<std::size_t>(d)] : Compute(d);
  }

 private:
  // The root in extended precision, the sine or cosine of the angle in
  // double, which is all the share keeps.
  double Compute(std::int64_t d) const {
    const auto t = static_cast<double>(std::sqrt(static_cast<long double>(d)) * k_);
    return sinus_ ? std::sin(t) : std::cos(t);
  }
  long double k_;
  bool sinus_;
  std::vector<double> cache_;
};

std::int64_t Square(std::int64_t v) { return v * v; }

// The cylinders move whole rows (or columns) i of n to
// centre + rnd(d * |trig(d * pi / 2 / radius) * factor|), d = i - centre,
// from the last one up: for each target, the source met last, or -1.
std::vector<int> CylinderSources(int n, int centre, int radius, const TProjectionOptions& options) {
  std::vector<int> from(static_cast<std::size_t>(n), -1);
  for (int i = n - 1; i >= 0; --i) {
    const long double d = static_cast<long double>(i) - centre;
    const long double share = std::fabs(Trig(d * kHalfPi / radius, options.Sinus) * options.Factor);
    const long long to = centre + std::llrint(d * share);
    if (to >= 0 && to < n) from[static_cast<std::size_t>(to)] = i;
  }
  return from;
}

}  // namespace

TBitmap GlobeProjection(const TBitmap& source, int cx, int cy, const TProjectionOptions& options) {
  TBitmap scratch;
  const TBitmap& src = detail::View24Bit(source, scratch);
  const int w = src.Width(), h = src.Height();
  const int radius = w / 2;
  if (radius == 0 || h == 0) return StartTarget(src, {.RetainBorders = true});
  TBitmap target = StartTarget(src, options);
  const std::int64_t r2 = Square(radius);
  const std::int64_t farthest = std::max(Square(cx), Square(std::int64_t{w} - 1 - cx)) +
                                std::max(Square(cy), Square(std::int64_t{h} - 1 - cy));
  const TGlobeShare share(radius, farthest, options);
  std::vector<std::uint8_t*> rows(static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y) rows[static_cast<std::size_t>(y)] = target.ScanLine(y);
  for (int y = h - 1; y >= 0; --y) {
    const std::int64_t dy = std::int64_t{y} - cy;
    const std::int64_t dy2 = Square(dy);
    if (dy2 > r2) continue;
    // Only columns within the circle on this row.
    const auto reach = static_cast<std::int64_t>(std::sqrt(static_cast<double>(r2 - dy2))) + 1;
    const int x0 = static_cast<int>(std::max<std::int64_t>(0, cx - reach));
    const int x1 = static_cast<int>(std::min<std::int64_t>(w - 1, cx + reach));
    const std::uint8_t* row = src.ScanLine(y);
    for (int x = x1; x >= x0; --x) {
      const std::int64_t dx = std::int64_t{x} - cx;
      const std::int64_t d = Square(dx) + dy2;
      if (d > r2) continue;
      const double f = share(d);
      const long long tx = x - std::llrint(f * static_cast<double>(dx));
      const long long ty = y - std::llrint(f * static_cast<double>(dy));
      if (tx < 0 || tx >= w || ty < 0 || ty >= h) continue;
      std::memcpy(rows[static_cast<std::size_t>(ty)] + tx * 3, row + std::ptrdiff_t{x} * 3, 3);
    }
  }
  return target;
}

TBitmap CylinderRows(const TBitmap& source, int cy, const TProjectionOptions& options) {
  TBitmap scratch;
  const TBitmap& src = detail::View24Bit(source, scratch);
  const int h = src.Height();
  const int radius = h / 2;
  if (radius == 0) return StartTarget(src, {.RetainBorders = true});
  TBitmap target = StartTarget(src, options);
  const std::vector<int> from = CylinderSources(h, cy, radius, options);
  const std::size_t bytes = detail::RowBytes(src);
  for (int ty = 0; ty < h; ++ty)
    if (const int y = from[static_cast<std::size_t>(ty)]; y >= 0) std::memcpy(target.ScanLine(ty), src.ScanLine(y), bytes);
  return target;
}

TBitmap CylinderColumns(const TBitmap& source, int cx, const TProjectionOptions& options) {
  TBitmap scratch;
  const TBitmap& src = detail::View24Bit(source, scratch);
  const int w = src.Width();
  const int radius = w / 2;
  if (radius == 0) return StartTarget(src, {.RetainBorders = true});
  TBitmap target = StartTarget(src, options);
  // Every row moves alike.
  const std::vector<int> from = CylinderSources(w, cx, radius, options);
  detail::ForEachRowBand(target, w, [&](int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
      const std::uint8_t* s = src.ScanLine(y);
      std::uint8_t* t = target.ScanLine(y);
      for (int tx = 0; tx < w; ++tx)
        if (const int x = from[static_cast<std::size_t>(tx)]; x >= 0) std::memcpy(t + tx * 3, s + x * 3, 3);
    }
  });
  return target;
}

}  // namespace kroma
