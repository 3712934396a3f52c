/*
 * Resizes pictures in two ways: a separable filtered resampler and a fixed-point bilinear resize.
 * ResampleContributors gives each target column or row its weighted source indices, and Flatten
 * packs these into Start, Index and Weight arrays. Resample runs row bands in parallel. Each band
 * filters source rows horizontally on demand through its own THorizontalRows cache, then sums them
 * vertically for each target row. ResampleWindow repeats both passes for one window of the
 * resampled picture and caches each source row's horizontal pass in a map, while SmartResize sizes
 * the target through SmartResizeShape and fills it with SmoothResize, whose per-column offsets and
 * fractions feed the vector kernel.
 */
#include "effects/Resample.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>

#include "core/Bitmap.h"
#include "core/Error.h"
#include "core/Numeric.h"
#include "effects/FilterSupport.h"
#include "effects/FilterThreads.h"
#include "effects/PaintWarpSupport.h"
#include "effects/ResampleKernels.h"

namespace kroma {
namespace {

using kernels::TFlatContributors;

// Contributor entries and intermediate bytes beyond these are refused:
// such a resize (a picture of millions of pixels squeezed into a few) would
// take gigabytes for lists no picture needs.
constexpr double kMaxContributors = double{1 << 26};
constexpr double kMaxIntermediateBytes = double{1 << 30};

std::string SizeText(int w, int h) { return std::to_string(w) + " x " + std::to_string(h); }

// This scale lines up the first and last pixels: 5 source pixels to 9 target pixels gives 8 / 4 =
// 2, so target 8 centres on source 4.
float ScaleOf(int sourceSize, int targetSize) {
  if (sourceSize == 1 || targetSize == 1) return static_cast<float>(targetSize) / static_cast<float>(sourceSize);
  return static_cast<float>(targetSize - 1) / static_cast<float>(sourceSize - 1);
}

// The reach of a kernel around each target position, in source pixels.
float ReachOf(float scale, float support) { return scale >= 1.0f ? support : support / scale; }

// Reflects without repeating the edge pixel, then clamps whatever one reflection cannot reach:
// with size 5, -2 gives 2, 5 gives 4, and 12 gives -3, which is clamped to 0.
int MirrorIndex(int j, int size) {
  if (j < 0) j = -j;
  if (j >= size) j = 2 * size - 1 - j;
  return std::clamp(j, 0, size - 1);
}

// Start has one entry per list plus a leading 0, so list i is Index and Weight over [Start[i],
// Start[i + 1]); lists of 3, 0 and 2 entries give Start 0, 3, 3, 5.
TFlatContributors Flatten(const std::vector<TContributorList>& lists) {
  TFlatContributors flat;
  flat.Start.reserve(lists.size() + 1);
  flat.Start.push_back(0);
  for (const TContributorList& list : lists) {
    for (const TContributor& c : list) {
      flat.Index.push_back(c.Index);
      flat.Weight.push_back(c.Weight);
    }
    flat.Start.push_back(static_cast<int>(flat.Index.size()));
  }
  return flat;
}

// Source rows the horizontal pass has produced, in blocks of rows that are
// computed together. A block lives in slot (block mod slots); with at least
// as many slots as one target row's contributors touch, each block is
// computed about once while the target rows advance.
class THorizontalRows {
 public:
  static constexpr int kBlockRows = 16;

  // There is one slot per 16-row block the span can cover, plus one for a span that straddles a
  // block boundary: a 20-row span starting at row 15 touches blocks 0, 1 and 2. Slots beyond the
  // block count would never be used. A tag of -1 marks an empty slot.
  THorizontalRows(const TBitmap& source, const TFlatContributors& columns, int spanRows)
      : source_(source), columns_(columns), rowBytes_(static_cast<std::size_t>(columns.Size()) * 3) {
    slots_ = (spanRows + kBlockRows - 1) / kBlockRows + 1;
    const int blocks = (source.Height() + kBlockRows - 1) / kBlockRows;
    slots_ = std::min(slots_, blocks);
    tags_.assign(static_cast<std::size_t>(slots_), -1);
    data_.resize(static_cast<std::size_t>(slots_) * kBlockRows * rowBytes_);
  }

  // On a miss this computes the whole block of y and overwrites the slot's previous block. The
  // returned pointer stays valid only until a later call reuses that slot, so callers consume it
  // at once.
  const std::uint8_t* Row(int y) {
    const int block = y / kBlockRows;
    const auto slot = static_cast<std::size_t>(block % slots_);
    std::uint8_t* base = data_.data() + slot * kBlockRows * rowBytes_;
    if (tags_[slot] != block) {
      const int y0 = block * kBlockRows;
      // The last block may be short: with a height of 40, block 2 holds rows 32 .. 39.
      const int count = std::min(kBlockRows, source_.Height() - y0);
      const std::uint8_t* in[kBlockRows];
      std::uint8_t* out[kBlockRows];
      for (int r = 0; r < count; ++r) {
        in[r] = source_.ScanLine(y0 + r);
        out[r] = base + static_cast<std::size_t>(r) * rowBytes_;
      }
      kernels::ResampleRowsHorizontal(in, out, count, source_.Width(), columns_, scratch_);
      tags_[slot] = block;
    }
    return base + static_cast<std::size_t>(y % kBlockRows) * rowBytes_;
  }

 private:
  const TBitmap& source_;
  const TFlatContributors& columns_;
  std::size_t rowBytes_;
  int slots_ = 1;
  std::vector<int> tags_;
  std::vector<std::uint8_t> data_;
  kernels::TResampleScratch scratch_;
};

// The bytes after a row's pixels, which a bitmap for overwriting leaves
// undefined.
void ClearPadding(const TBitmap& bitmap, std::uint8_t* row) {
  const std::size_t used = static_cast<std::size_t>(bitmap.Width()) * 3;
  std::memset(row + used, 0, static_cast<std::size_t>(bitmap.Stride()) - used);
}

// The most source rows one target row of [y0, y1) reaches.
int SpanOf(const TFlatContributors& rows, int y0, int y1) {
  // The span starts at 1 so that a band whose lists are all empty still gets one slot; indices 3
  // .. 7 in one list make a span of 5.
  int span = 1;
  for (int j = y0; j < y1; ++j) {
    const int from = rows.Start[static_cast<std::size_t>(j)], to = rows.Start[static_cast<std::size_t>(j) + 1];
    if (from == to) continue;
    const auto [lo, hi] = std::minmax_element(rows.Index.begin() + from, rows.Index.begin() + to);
    span = std::max(span, *hi - *lo + 1);
  }
  return span;
}

}  // namespace

std::vector<TContributorList> ResampleContributors(int sourceSize, int targetSize, TResampleKernel filter,
                                                   float support, int from, int to) {
  // to < 0 means all positions. Clamping keeps 0 <= from <= to <= targetSize, and list 0 belongs
  // to position from.
  if (to < 0) to = targetSize;
  from = std::clamp(from, 0, std::max(targetSize, 0));
  to = std::clamp(to, from, std::max(targetSize, 0));
  std::vector<TContributorList> lists(static_cast<std::size_t>(to - from));
  if (sourceSize <= 0 || targetSize <= 0) return lists;
  const float scale = ScaleOf(sourceSize, targetSize);
  const float reach = ReachOf(scale, support);
  const bool enlarging = scale >= 1.0f;
  for (int i = from; i < to; ++i) {
    // Example, enlarging 5 to 9 (scale 2) with support 1: position 3 centres at 1.5 with reach 1,
    // so j runs from 0 to 3.
    const float center = static_cast<float>(i) / scale;
    const int left = SaturateFloor(center - reach);
    const int right = SaturateCeil(center + reach);
    TContributorList& list = lists[static_cast<std::size_t>(i - from)];
    for (int j = left; j <= right; ++j) {
      const float offset = center - static_cast<float>(j);
      // When shrinking, the kernel is stretched by 1 / scale and its weights are multiplied by
      // scale, so their sum stays near the kernel's own.
      const float weight = enlarging ? filter(offset) : filter(offset * scale) * scale;
      if (weight == 0.0f) continue;
      // Mirroring can put one source index twice in a list (j = -1 and j = 1 both give 1); both
      // entries are kept and summed.
      list.push_back({MirrorIndex(j, sourceSize), weight});
    }
  }
  return lists;
}

void Resample(const TBitmap& source, TBitmap& target, TResampleKernel filter, float support) {
  const int sw = source.Width(), sh = source.Height();
  if (sw <= 0 || sh <= 0) throw Error("Source bitmap too small");
  const int dw = target.Width(), dh = target.Height();
  if (dw <= 0 || dh <= 0) {
    target.SetPixelFormat(pf24bit);
    return;
  }
  // Refuse before building anything: lists of about 2 reach + 1 entries
  // per target position, and target-wide rows for one target row's reach.
  const float xReach = ReachOf(ScaleOf(sw, dw), support), yReach = ReachOf(ScaleOf(sh, dh), support);
  // The + 3, where about 2 reach + 1 entries are expected, allows for floor and ceil each adding
  // one. The negated comparisons below also refuse a NaN estimate.
  const double entries = (2.0 * xReach + 3.0) * dw + (2.0 * yReach + 3.0) * dh;
  // Each band holds its own THorizontalRows of about span plus one block of target-wide rows, so
  // the byte estimate is multiplied by the thread count.
  const double rowBytes = (2.0 * yReach + 3.0 + THorizontalRows::kBlockRows) * dw * 3.0;
  if (!(entries <= kMaxContributors) || !(rowBytes * FilterThreadCount() <= kMaxIntermediateBytes))
    throw Error("Resampling " + SizeText(sw, sh) + " pixels to " + SizeText(dw, dh) + " needs too much memory");

  TBitmap scratch;
  const TBitmap& src = detail::View24Bit(source, scratch);
  const TFlatContributors columns = Flatten(ResampleContributors(sw, dw, filter, support));
  const TFlatContributors rows = Flatten(ResampleContributors(sh, dh, filter, support));

  // Its rows start undefined, so every row below is written in full, padding included.
  TBitmap result = TBitmap::ForOverwrite(dw, dh);
  const std::size_t values = static_cast<std::size_t>(dw) * 3;
  // Work per target row: its vertical terms and its share of the horizontal ones.
  const std::int64_t workPerRow =
      static_cast<std::int64_t>(values) * (1 + static_cast<std::int64_t>(rows.Index.size() + columns.Index.size()) / dh);
  detail::ForEachRowBand(result, workPerRow, [&](int y0, int y1) {
    // A cache per band means threads share no writable state; source rows near a band edge may be
    // filtered by both bands.
    THorizontalRows horizontal(src, columns, SpanOf(rows, y0, y1));
    std::vector<float> acc(values);
    for (int j = y0; j < y1; ++j) {
      const int from = rows.Start[static_cast<std::size_t>(j)], to = rows.Start[static_cast<std::size_t>(j) + 1];
      // An empty list adds nothing, so acc is cleared here rather than keeping the last row's
      // sums. Otherwise the first term (k == from) overwrites acc.
      if (from == to) std::fill(acc.begin(), acc.end(), 0.0f);
      for (int k = from; k < to; ++k)
        kernels::WeightRow(acc.data(), horizontal.Row(rows.Index[static_cast<std::size_t>(k)]),
                           rows.Weight[static_cast<std::size_t>(k)], values, k == from);
      std::uint8_t* out = result.ScanLine(j);
      kernels::StoreClampedRow(acc.data(), out, values);
      ClearPadding(result, out);
    }
  });
  target.TakePixels(result);
}

void ResampleWindow(const TWarpWindow& source, TBitmap& target, int left, int top, int targetWidth,
                    int targetHeight, TResampleKernel filter, float support) {
  const int sw = source.Width, sh = source.Height;
  if (sw <= 0 || sh <= 0) throw Error("Source bitmap too small");
  const int ww = target.Width(), wh = target.Height();
  if (ww <= 0 || wh <= 0) return;
  // The 64-bit sums keep left + ww and top + wh from overflowing int.
  if (left < 0 || top < 0 || std::int64_t{left} + ww > targetWidth || std::int64_t{top} + wh > targetHeight)
    throw Error("The window lies outside the resampled picture");
  // These are lists for the window's own positions only, with the same indices and weights the
  // full picture's lists have there.
  const TFlatContributors columns = Flatten(ResampleContributors(sw, targetWidth, filter, support, left, left + ww));
  const TFlatContributors rows = Flatten(ResampleContributors(sh, targetHeight, filter, support, top, top + wh));
  const detail::TWindowPixels pixel(source);
  const std::size_t values = static_cast<std::size_t>(ww) * 3;
  std::vector<float> acc(values), sums(values);
  // The horizontal pass of each source row the window's rows read, once.
  std::map<int, std::vector<std::uint8_t>> across;
  // Computes source row s across the window's columns on first use and keeps it for the rest of
  // the call; entries are never removed.
  auto rowAcross = [&](int s) -> const std::uint8_t* {
    auto [it, fresh] = across.try_emplace(s);
    if (fresh) {
      for (int i = 0; i < ww; ++i)
        for (int c = 0; c < 3; ++c) {
          float sum = 0.0f;
          for (int k = columns.Start[static_cast<std::size_t>(i)]; k < columns.Start[static_cast<std::size_t>(i) + 1];
               ++k)
            sum = sum + columns.Weight[static_cast<std::size_t>(k)] *
                            static_cast<float>(pixel(columns.Index[static_cast<std::size_t>(k)], s)[c]);
          sums[static_cast<std::size_t>(i) * 3 + static_cast<std::size_t>(c)] = sum;
        }
      it->second.resize(values);
      kernels::StoreClampedRow(sums.data(), it->second.data(), values);
    }
    return it->second.data();
  };
  detail::Ensure24Bit(target);
  for (int j = 0; j < wh; ++j) {
    const int from = rows.Start[static_cast<std::size_t>(j)], to = rows.Start[static_cast<std::size_t>(j) + 1];
    if (from == to) std::fill(acc.begin(), acc.end(), 0.0f);
    for (int k = from; k < to; ++k) {
      const std::uint8_t* row = rowAcross(rows.Index[static_cast<std::size_t>(k)]);
      kernels::WeightRow(acc.data(), row, rows.Weight[static_cast<std::size_t>(k)], values, k == from);
    }
    kernels::StoreClampedRow(acc.data(), target.ScanLine(j), values);
  }
}

void SmoothResize(const TBitmap& source, TBitmap& target) {
  const int sw = source.Width(), sh = source.Height();
  const int dw = target.Width(), dh = target.Height();
  if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
  TBitmap scratch;
  const TBitmap& src = detail::View24Bit(source, scratch);
  // 64-bit steps: (size - 1) * 32768 overflows 32 bits from 65537 pixels.
  const std::int64_t xstep = (std::int64_t{sw} - 1) * 32768 / dw;
  const std::int64_t ystep = (std::int64_t{sh} - 1) * 32768 / dh;
  // Per target column: the left source pixel's byte offset and the
  // fraction; the right neighbour is 3 bytes on (0 for a one-pixel-wide
  // source). Four-byte reads of both stay inside the row before gatherEnd.
  const int step = sw > 1 ? 3 : 0;
  std::vector<std::int32_t> left(static_cast<std::size_t>(dw)), fraction(static_cast<std::size_t>(dw));
  std::size_t gatherEnd = 0;
  for (int i = 0; i < dw; ++i) {
    const std::int64_t sx = i * xstep;
    const auto u = static_cast<std::size_t>(i);
    left[u] = static_cast<std::int32_t>((sx >> 15) * 3);
    fraction[u] = static_cast<std::int32_t>(sx & 32767);
    // left grows with i, so the columns whose four-byte reads fit form a prefix. With sw = 100 the
    // row has 300 bytes, and reads reaching left + 6 fit up to pixel 97.
    if (std::int64_t{left[u]} + step + 4 <= std::int64_t{sw} * 3) gatherEnd = u + 1;
  }
  TBitmap result = TBitmap::ForOverwrite(dw, dh);
  detail::ForEachRowBand(result, std::int64_t{dw} * 12, [&](int y0, int y1) {
    for (int j = y0; j < y1; ++j) {
      // For sh > 1, top never exceeds sh - 2, because sy stays below (sh - 1) * 32768; so top + 1
      // is a valid row.
      const std::int64_t sy = j * ystep;
      const int top = static_cast<int>(sy >> 15);
      const std::uint8_t* bottom = src.ScanLine(sh > 1 ? top + 1 : top);
      std::uint8_t* out = result.ScanLine(j);
      // ForOverwrite leaves the padding undefined, and the kernel writes only the dw * 3 pixel
      // bytes.
      ClearPadding(result, out);
      kernels::SmoothResizeRow(src.ScanLine(top), bottom, left.data(), fraction.data(), step,
                               static_cast<int>(sy & 32767), static_cast<std::size_t>(dw), gatherEnd, out);
    }
  });
  target.TakePixels(result);
}

// Example: 200 x 100 in Square mode with size 50 gives r = 0.5 and a shape of 50 x 25, while 100 x
// 200 gives 25 x 50. max(1, ...) keeps a thin side: 1000 x 1 fixed to width 10 rounds 0.01 up to
// 1.
TResizeShape SmartResizeShape(int width, int height, TSmartMode mode, int size) {
  if (size < 1) throw Error("A resize needs a size of at least 1 pixel, not " + std::to_string(size));
  if (width <= 0 || height <= 0) throw Error("Source bitmap too small");
  const double r = static_cast<double>(height) / width;
  auto fixWidth = [&] { return TResizeShape{size, std::max(1, SaturateRound(size * r))}; };
  auto fixHeight = [&] { return TResizeShape{std::max(1, SaturateRound(size / r)), size}; };
  switch (mode) {
    case TSmartMode::FixWidth: return fixWidth();
    case TSmartMode::FixHeight: return fixHeight();
    case TSmartMode::Square: break;
  }
  return r == 1.0 ? TResizeShape{size, size} : (r > 1.0 ? fixHeight() : fixWidth());
}

void SmartResize(const TBitmap& source, TBitmap& target, TSmartMode mode, int size) {
  const TResizeShape shape = SmartResizeShape(source.Width(), source.Height(), mode, size);
  TBitmap result(shape.Width, shape.Height);
  SmoothResize(source, result);
  if (mode == TSmartMode::Square) result.SetSize(size, size);
  target.TakePixels(result);
}

}  // namespace kroma
