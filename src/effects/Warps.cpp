#include "effects/Warps.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <numbers>
#include <vector>

#include "core/Bitmap.h"
#include "core/Error.h"
#include "effects/FilterSupport.h"
#include "effects/WarpKernels.h"

namespace kroma {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = 1.5707964f;

// The most pixels of a row that RenderWarp asks positions for at once.
constexpr int kMaxRun = static_cast<int>(kernels::kSampleRunLength);

// The source of a warp in one piece of memory, as the sampling kernel
// reads it: 24-bit rows without padding, and a few bytes to spare at the end.
class SourceCopy {
 public:
  explicit SourceCopy(const TBitmap& source) {
    TBitmap scratch;
    const TBitmap& src = detail::View24Bit(source, scratch);
    const std::size_t rowBytes = detail::RowBytes(src);
    const std::size_t bytes = rowBytes * static_cast<std::size_t>(src.Height());
    // Not zeroed first: every byte is written, by both cores at once.
    pixels_.reset(new std::uint8_t[bytes + kSpare]);
    std::memset(pixels_.get() + bytes, 0, kSpare);
    detail::RunRowBands(detail::PlanRowBands(src.Height(), src.Width(), 1), [&](int y0, int y1) {
      for (int y = y0; y < y1; ++y)
        std::memcpy(pixels_.get() + rowBytes * static_cast<std::size_t>(y), src.ScanLine(y), rowBytes);
    });
    view_ = {pixels_.get(), static_cast<std::int64_t>(rowBytes), src.Width(), src.Height()};
  }
  const kernels::TSampleSource& View() const { return view_; }

 private:
  static constexpr std::size_t kSpare = 4;
  std::unique_ptr<std::uint8_t[]> pixels_;
  kernels::TSampleSource view_;
};

// Common frame of the warps: validates the source, samples a copy of it
// (so source and destination may be the same bitmap), and writes the
// destination in row bands, tile by tile: nearby pixels mostly sample
// nearby source pixels, which then stay in the cache. The destination
// covers the source's window of a destination of the picture's size (or
// is the whole destination, of any size, for a whole source).
// rowPositions(y, x0, x1, fx, fy, spare) gives the source positions of
// pixels x0 .. x1 - 1 (of the destination bitmap) of picture row y in
// fx[0..] and fy[0..]; spare is a whole row of floats that belongs to the
// row while the band's tiles pass over it, tiles going left to right.
bool IsWhole(const TWarpWindow& source) {
  return source.Left == 0 && source.Top == 0 && source.Pixels->Width() == source.Width &&
         source.Pixels->Height() == source.Height;
}

template <typename RowPositions>
void RenderWarp(const TWarpWindow& source, TBitmap& dest, const RowPositions& rowPositions) {
  if (dest.Empty()) return;
  if (source.Width <= 0 || source.Height <= 0 || source.Pixels->Empty()) throw Error("The source image is empty");
  const SourceCopy copy(*source.Pixels);
  const bool whole = IsWhole(source);
  const kernels::TWindowSource window{copy.View(), source.Left, source.Top, source.Width, source.Height};
  const int top = whole ? 0 : source.Top;
  detail::Ensure24Bit(dest);
  constexpr int kTileRows = 16, kTileColumns = kMaxRun;
  const int width = dest.Width();
  detail::ForEachRowBand(dest, std::int64_t{width} * 64, [&](int y0, int y1) {
    // Two tile rows at a time: while the next row's positions are worked
    // out, the memory brings in what the current row samples.
    kernels::TSampleRun runs[2];
    std::vector<float> spare(static_cast<std::size_t>(width) * kTileRows);
    for (int band = y0; band < y1; band += kTileRows) {
      const int rows = std::min(kTileRows, y1 - band);
      for (int left = 0; left < width; left += kTileColumns) {
        const int columns = std::min(kTileColumns, width - left);
        auto locate = [&](int r) {
          kernels::TSampleRun& run = runs[r & 1];
          run.count = static_cast<std::size_t>(columns);
          rowPositions(top + band + r, left, left + columns, run.fx, run.fy,
                       spare.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(width));
          if (whole) kernels::LocateSamples(copy.View(), run);
        };
        locate(0);
        for (int r = 0; r < rows; ++r) {
          if (r + 1 < rows) locate(r + 1);
          std::uint8_t* out = dest.ScanLine(band + r) + std::int64_t{left} * 3;
          const kernels::TSampleRun& run = runs[r & 1];
          if (whole)
            kernels::BlendSamples(copy.View(), run, out);
          else
            kernels::SampleWindow(window, run.fx, run.fy, run.count, out);
        }
      }
    }
  });
}

// The distance of every column from a centre, and its square: `width`
// columns from column `first` on.
struct ColumnOffsets {
  ColumnOffsets(int width, int first, float centre) : dx(static_cast<std::size_t>(width)), dx2(dx.size()) {
    for (std::size_t x = 0; x < dx.size(); ++x) {
      dx[x] = static_cast<float>(static_cast<std::int64_t>(x) + first) - centre;
      dx2[x] = dx[x] * dx[x];
    }
  }
  std::vector<float> dx, dx2;
};

// The left column of the destination within the destination picture.
int FirstColumn(const TWarpWindow& source) { return IsWhole(source) ? 0 : source.Left; }

// A window's destination has the window's size.
void CheckWindowDest(const TWarpWindow& source, const TBitmap& dest) {
  if (dest.Width() != source.Pixels->Width() || dest.Height() != source.Pixels->Height())
    throw Error("A warp of a window needs a destination of the window's size");
}

// The lens over a source window; `destWidth` is the width of the whole
// destination picture.
void FishEyeOf(const TWarpWindow& source, TBitmap& dest, int destWidth, double factor) {
  if (dest.Empty()) return;
  // The factor must be a single-precision number (a larger one has no
  // float value) and give a finite lens radius other than 0.
  if (!(std::fabs(factor) <= std::numeric_limits<float>::max()))
    throw Error("Fisheye: the factor must be a finite number other than 0");
  const float m = static_cast<float>(factor) * static_cast<float>(destWidth);
  if (!std::isfinite(m) || m == 0.0f) throw Error("Fisheye: the factor must be a finite number other than 0");
  const float mx = static_cast<float>(source.Width) / 2.0f;
  const float my = static_cast<float>(source.Height) / 2.0f;
  const ColumnOffsets columns(dest.Width(), FirstColumn(source), mx);
  const kernels::TLens lens{mx, my, m, m / 2.0f};
  RenderWarp(source, dest, [&](int y, int x0, int x1, float* fx, float* fy, float*) {
    const float dy = static_cast<float>(y) - my;
    const auto x = static_cast<std::size_t>(x0);
    kernels::FishEyePositions(lens, dy, dy * dy, &columns.dx[x], &columns.dx2[x], static_cast<std::size_t>(x1 - x0),
                              fx, fy);
  });
}

void TwistOf(const TWarpWindow& source, TBitmap& dest, int amount) {
  if (amount == 0) throw Error("Twist: the amount must not be 0");
  if (dest.Empty()) return;
  const float a = static_cast<float>(amount);
  const float cx = static_cast<float>(source.Width - 1) / 2.0f;
  const float cy = static_cast<float>(source.Height - 1) / 2.0f;
  const int first = FirstColumn(source);
  const ColumnOffsets columns(dest.Width(), first, cx);
  // Column x and the column as far on the other side of the centre have
  // the same quotient dy / dx but for its sign, and the arctangent is odd:
  // one arctangent serves both. `mirror` is that other column, counted in
  // the destination bitmap, for column 0.
  const std::int64_t mirror = std::int64_t{source.Width} - 1 - 2 * std::int64_t{first};
  RenderWarp(source, dest, [&](int y, int x0, int x1, float* fx, float* fy, float* arctangent) {
    const float dy = static_cast<float>(y) - cy;
    const auto count = static_cast<std::size_t>(x1 - x0);
    float r[kMaxRun], slope[kMaxRun], turn[kMaxRun], theta[kMaxRun], cosine[kMaxRun], sine[kMaxRun];
    kernels::TwistDistances(dy, dy * dy, &columns.dx[static_cast<std::size_t>(x0)],
                            &columns.dx2[static_cast<std::size_t>(x0)], a, count, r, slope, turn);
    for (std::size_t i = 0; i < count; ++i) {
      const auto x = static_cast<std::size_t>(x0) + i;
      const float dx = columns.dx[x];
      float angle = dy > 0.0f ? kHalfPi : -kHalfPi;  // on the vertical axis
      if (dx != 0.0f) {
        const std::int64_t other = mirror - static_cast<std::int64_t>(x);
        arctangent[x] = other >= 0 && other < static_cast<std::int64_t>(x) &&
                                columns.dx[static_cast<std::size_t>(other)] == -dx
                            ? -arctangent[static_cast<std::size_t>(other)]
                            : std::atan(slope[i]);
        angle = dx < 0.0f ? arctangent[x] + kPi : arctangent[x];
      }
      theta[i] = angle - turn[i] + kHalfPi;
    }
    // Apart from the rest, so that the processor overlaps one pixel's
    // cosine and sine with the next pixel's. sincosf gives the bits of
    // cosf and sinf (and is what the compiler makes of the two anyway).
    for (std::size_t i = 0; i < count; ++i) ::sincosf(theta[i], &sine[i], &cosine[i]);
    for (std::size_t i = 0; i < count; ++i) {
      const bool centre = r[i] == 0.0f;
      fx[i] = centre ? cx : cx + r[i] * cosine[i];
      fy[i] = centre ? cy : cy + r[i] * sine[i];
    }
  });
}

}  // namespace

void FxSampleBilinear(const TBitmap& source, float fx, float fy, std::uint8_t* bgr) {
  if (source.Empty() || source.PixelFormat() != pf24bit) throw Error("Sampling needs a non-empty 24-bit image");
  const SourceCopy copy(source);
  kernels::TSampleRun run;
  run.count = 1;
  run.fx[0] = fx;
  run.fy[0] = fy;
  kernels::LocateSamples(copy.View(), run);
  kernels::BlendSamples(copy.View(), run, bgr);
}

float FxPolarAngle(float dx, float dy) {
  if (dx == 0.0f) return dy > 0.0f ? kHalfPi : -kHalfPi;
  float angle = std::atan(dy / dx);
  return dx < 0.0f ? angle + kPi : angle;
}

TWarpWindow WholePicture(const TBitmap& bitmap) { return {&bitmap, 0, 0, bitmap.Width(), bitmap.Height()}; }

void FxFishEye(const TBitmap& source, TBitmap& dest, double factor) {
  FishEyeOf(WholePicture(source), dest, dest.Width(), factor);
}

void FxFishEyeWindow(const TWarpWindow& source, TBitmap& dest, double factor) {
  CheckWindowDest(source, dest);
  FishEyeOf(source, dest, source.Width, factor);
}

void FxTwist(const TBitmap& source, TBitmap& dest, int amount) { TwistOf(WholePicture(source), dest, amount); }

void FxTwistWindow(const TWarpWindow& source, TBitmap& dest, int amount) {
  CheckWindowDest(source, dest);
  TwistOf(source, dest, amount);
}

}  // namespace kroma
