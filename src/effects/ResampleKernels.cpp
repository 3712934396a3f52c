// Compiled once for every vector instruction set Highway knows on this
// processor family; HWY_DYNAMIC_DISPATCH picks the best at run time.
//
// The horizontal pass puts one source row in each lane: the rows are
// turned into floats laid out column by column, so that every term of a
// sum is one broadcast weight times one plain vector load, and the terms
// are added in list order exactly as the single-row formula adds them.
#undef HWY_TARGET_INCLUDE
// foreach_target.h includes the file named here once per instruction set, so the code below is
// compiled several times. The KROMA_RESAMPLE_KERNELS_SCALAR guard keeps one copy of the scalar
// helpers, and HWY_ONCE keeps one copy of the exports.
#define HWY_TARGET_INCLUDE "effects/ResampleKernels.cpp"
#include <hwy/foreach_target.h>  // must come before highway.h
#include <hwy/highway.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "effects/ResampleKernels.h"

#ifndef KROMA_RESAMPLE_KERNELS_SCALAR
#define KROMA_RESAMPLE_KERNELS_SCALAR
namespace kroma::kernels::scalar {

// Round to even of a value already clamped to 0 .. 255.
inline std::uint8_t ClampRound(float v) {
  const float c = std::min(std::max(v, 0.0f), 255.0f);
  // nearbyint rounds in the current mode, which is ties to even by default, as the 2^23 bias does
  // in the vector stores.
  return static_cast<std::uint8_t>(std::nearbyint(c));
}

// The bilinear weights of Smooth Resize and its blend of one channel.
inline void SmoothPixel(const std::uint8_t* top, const std::uint8_t* bottom, int left, int fx, int step, int fy,
                        std::uint8_t* out) {
  // The four weights always total 32768: the top pair sums to 32768 - fy and the bottom pair to
  // fy. With fx = 16384 and fy = 8192 they are 12288, 12288, 4096 and 4096.
  const int wTR = (fx * (32768 - fy)) >> 15;
  const int wTL = 32768 - fy - wTR;
  const int wBR = (fx * fy) >> 15;
  const int wBL = fy - wBR;
  const std::uint8_t* tl = top + left;
  const std::uint8_t* bl = bottom + left;
  for (int c = 0; c < 3; ++c)
    out[c] = static_cast<std::uint8_t>((tl[c] * wTL + tl[step + c] * wTR + bl[c] * wBL + bl[step + c] * wBR) >> 15);
}

}  // namespace kroma::kernels::scalar
#endif

HWY_BEFORE_NAMESPACE();
namespace kroma::kernels::HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

// Adding and taking away 2^23 rounds a value of 0 .. 255 to even.
constexpr float kRoundingBias = 8388608.0f;

// Filters count rows n at a time, one row per lane. The scratch buffers grow to sourceWidth * 3 *
// n floats and targetWidth * 3 * n bytes and are reused across calls.
void ResampleRowsHorizontalImpl(const std::uint8_t* const* rows, std::uint8_t* const* out, int count,
                                int sourceWidth, const TFlatContributors& columns, TResampleScratch& scratch) {
  const hn::ScalableTag<float> df;
  const hn::RebindToSigned<decltype(df)> di;
  const hn::Rebind<std::uint8_t, decltype(df)> d8;
  const std::size_t n = hn::Lanes(df);
  const int targetWidth = columns.Size();
  const std::size_t sourceValues = static_cast<std::size_t>(sourceWidth) * 3;
  const std::size_t targetValues = static_cast<std::size_t>(targetWidth) * 3;
  scratch.Columns.resize(sourceValues * n);
  scratch.Results.resize(targetValues * n);
  float* columnsOf = scratch.Columns.data();
  std::uint8_t* results = scratch.Results.data();
  const auto zero = hn::Zero(df), top = hn::Set(df, 255.0f), bias = hn::Set(df, kRoundingBias);
  const int* start = columns.Start.data();
  const int* index = columns.Index.data();
  const float* weight = columns.Weight.data();

  for (int first = 0; first < count; first += static_cast<int>(n)) {
    const int lanes = std::min(static_cast<int>(n), count - first);
    // Value v of lane r at columnsOf[v * n + r]; spare lanes repeat the
    // last row and are not written out.
    for (std::size_t r = 0; r < n; ++r) {
      // Repeating the last row keeps every lane on real pixel values.
      const std::uint8_t* src = rows[first + std::min(static_cast<int>(r), lanes - 1)];
      for (std::size_t v = 0; v < sourceValues; ++v) columnsOf[v * n + r] = static_cast<float>(src[v]);
    }
    for (int i = 0; i < targetWidth; ++i) {
      auto b = zero, g = zero, r = zero;
      for (int k = start[i]; k < start[i + 1]; ++k) {
        const auto w = hn::Set(df, weight[k]);
        // Source column index[k] starts at index[k] * 3 * n with its byte 0 across all lanes; byte
        // 1 follows at + n and byte 2 at + 2n.
        const float* p = columnsOf + static_cast<std::size_t>(index[k]) * 3 * n;
        b = hn::Add(b, hn::Mul(w, hn::LoadU(df, p)));
        g = hn::Add(g, hn::Mul(w, hn::LoadU(df, p + n)));
        r = hn::Add(r, hn::Mul(w, hn::LoadU(df, p + 2 * n)));
      }
      std::uint8_t* o = results + static_cast<std::size_t>(i) * 3 * n;
      // Clamps to 0 .. 255, rounds with the bias, narrows to bytes and writes n of them, one per
      // lane.
      auto store = [&](auto sum, std::uint8_t* to) {
        const auto c = hn::Min(hn::Max(sum, zero), top);
        hn::StoreU(hn::DemoteTo(d8, hn::ConvertTo(di, hn::Sub(hn::Add(c, bias), bias))), d8, to);
      };
      store(b, o);
      store(g, o + n);
      store(r, o + 2 * n);
    }
    // Transposes back: value v of lane r sits at results[v * n + r], and spare lanes are skipped.
    for (int lane = 0; lane < lanes; ++lane) {
      std::uint8_t* dst = out[first + lane];
      for (std::size_t v = 0; v < targetValues; ++v) dst[v] = results[v * n + static_cast<std::size_t>(lane)];
    }
  }
}

// With first set, the weighted row replaces acc; otherwise it is added. The scalar tail covers the
// last count mod n values with the same multiply and add.
void WeightRowImpl(float* acc, const std::uint8_t* row, float weight, std::size_t count, bool first) {
  const hn::ScalableTag<float> df;
  const hn::RebindToSigned<decltype(df)> di;
  const hn::Rebind<std::uint8_t, decltype(df)> d8;
  const std::size_t n = hn::Lanes(df);
  const auto w = hn::Set(df, weight);
  std::size_t x = 0;
  if (first) {
    for (; x + n <= count; x += n)
      hn::StoreU(hn::Mul(w, hn::ConvertTo(df, hn::PromoteTo(di, hn::LoadU(d8, row + x)))), df, acc + x);
    for (; x < count; ++x) acc[x] = weight * static_cast<float>(row[x]);
  } else {
    for (; x + n <= count; x += n) {
      const auto term = hn::Mul(w, hn::ConvertTo(df, hn::PromoteTo(di, hn::LoadU(d8, row + x))));
      hn::StoreU(hn::Add(hn::LoadU(df, acc + x), term), df, acc + x);
    }
    for (; x < count; ++x) acc[x] = acc[x] + weight * static_cast<float>(row[x]);
  }
}

void StoreClampedRowImpl(const float* acc, std::uint8_t* out, std::size_t count) {
  const hn::ScalableTag<float> df;
  const hn::RebindToSigned<decltype(df)> di;
  const hn::Rebind<std::uint8_t, decltype(df)> d8;
  const std::size_t n = hn::Lanes(df);
  const auto zero = hn::Zero(df), top = hn::Set(df, 255.0f), bias = hn::Set(df, kRoundingBias);
  std::size_t x = 0;
  for (; x + n <= count; x += n) {
    const auto c = hn::Min(hn::Max(hn::LoadU(df, acc + x), zero), top);
    hn::StoreU(hn::DemoteTo(d8, hn::ConvertTo(di, hn::Sub(hn::Add(c, bias), bias))), d8, out + x);
  }
  // The tail rounds with ClampRound, which gives the same values as the bias.
  for (; x < count; ++x) out[x] = scalar::ClampRound(acc[x]);
}

// Whole groups of n columns below gatherEnd go through gathers. The remaining columns, and every
// column on the HWY_SCALAR target, go through SmoothPixel.
void SmoothResizeRowImpl(const std::uint8_t* top, const std::uint8_t* bottom, const std::int32_t* left,
                         const std::int32_t* fraction, int step, int fy, std::size_t count, [[maybe_unused]] std::size_t gatherEnd,
                         std::uint8_t* out) {
  std::size_t i = 0;
#if HWY_TARGET != HWY_SCALAR
  const hn::ScalableTag<std::int32_t> di;
  const hn::Rebind<std::uint8_t, decltype(di)> d8;
  const std::size_t n = hn::Lanes(di);
  const auto vfy = hn::Set(di, fy), rest = hn::Set(di, 32768 - fy), byte = hn::Set(di, 0xFF);
  // Each gather reads four bytes at a byte offset from these bases, at left for the left pixel and
  // at left + step for its neighbour; the fourth byte read is masked away.
  const auto* t = reinterpret_cast<const std::int32_t*>(top);
  const auto* b = reinterpret_cast<const std::int32_t*>(bottom);
  const auto* tr = reinterpret_cast<const std::int32_t*>(top + step);
  const auto* br = reinterpret_cast<const std::int32_t*>(bottom + step);
  for (; i + n <= gatherEnd; i += n) {
    const auto offsets = hn::LoadU(di, left + i);
    const auto fx = hn::LoadU(di, fraction + i);
    // These are the same weights as SmoothPixel's, with rest being 32768 - fy.
    const auto wTR = hn::ShiftRight<15>(hn::Mul(fx, rest));
    const auto wTL = hn::Sub(rest, wTR);
    const auto wBR = hn::ShiftRight<15>(hn::Mul(fx, vfy));
    const auto wBL = hn::Sub(vfy, wBR);
    const auto pTL = hn::GatherOffset(di, t, offsets), pTR = hn::GatherOffset(di, tr, offsets);
    const auto pBL = hn::GatherOffset(di, b, offsets), pBR = hn::GatherOffset(di, br, offsets);
    hn::Vec<decltype(d8)> channel[3];
    for (int c = 0; c < 3; ++c) {
      // Channel c is byte c of the four bytes read, taken by shifting 8 * c and masking with 0xFF.
      auto part = [&](auto p) { return hn::And(hn::ShiftRightSame(p, 8 * c), byte); };
      auto sum = hn::Add(hn::Mul(part(pTL), wTL), hn::Mul(part(pTR), wTR));
      sum = hn::Add(sum, hn::Add(hn::Mul(part(pBL), wBL), hn::Mul(part(pBR), wBR)));
      channel[c] = hn::DemoteTo(d8, hn::ShiftRight<15>(sum));
    }
    // Writes n whole pixels, 3n bytes, in byte order 0, 1, 2.
    hn::StoreInterleaved3(channel[0], channel[1], channel[2], d8, out + 3 * i);
  }
#endif
  for (; i < count; ++i) scalar::SmoothPixel(top, bottom, left[i], fraction[i], step, fy, out + 3 * i);
}

}  // namespace kroma::kernels::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace kroma::kernels {

HWY_EXPORT(ResampleRowsHorizontalImpl);
HWY_EXPORT(WeightRowImpl);
HWY_EXPORT(StoreClampedRowImpl);
HWY_EXPORT(SmoothResizeRowImpl);

void ResampleRowsHorizontal(const std::uint8_t* const* rows, std::uint8_t* const* out, int count, int sourceWidth,
                            const TFlatContributors& columns, TResampleScratch& scratch) {
  // There is nothing to do for no rows or a zero target width, and returning here also leaves the
  // scratch untouched.
  if (count <= 0 || columns.Size() <= 0) return;
  HWY_DYNAMIC_DISPATCH(ResampleRowsHorizontalImpl)(rows, out, count, sourceWidth, columns, scratch);
}

void WeightRow(float* acc, const std::uint8_t* row, float weight, std::size_t n, bool first) {
  HWY_DYNAMIC_DISPATCH(WeightRowImpl)(acc, row, weight, n, first);
}

void StoreClampedRow(const float* acc, std::uint8_t* out, std::size_t n) {
  HWY_DYNAMIC_DISPATCH(StoreClampedRowImpl)(acc, out, n);
}

void SmoothResizeRow(const std::uint8_t* top, const std::uint8_t* bottom, const std::int32_t* left,
                     const std::int32_t* fraction, int step, int fy, std::size_t count, std::size_t gatherEnd,
                     std::uint8_t* out) {
  HWY_DYNAMIC_DISPATCH(SmoothResizeRowImpl)(top, bottom, left, fraction, step, fy, count, gatherEnd, out);
}

}  // namespace kroma::kernels
#endif
