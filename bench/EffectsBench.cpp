// In-process timings of the filters on a 4000 x 3000 photo-like image
// (smooth gradients plus noise). Filters that change their input run on
// the same image again each iteration: their cost does not depend on it.
// The fisheye factor is not 0.55: 0.55 * 4000 = 2200 exactly, and pixel
// (1320, 1760) from the centre lies exactly on the lens edge (an error).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "core/Bitmap.h"
#include "effects/FlipMirror.h"
#include "effects/MaskBlend.h"
#include "effects/PixelHelpers.h"
#include "effects/Projections.h"
#include "effects/Resample.h"
#include "effects/ResampleFilters.h"
#include "effects/SmoothFilters.h"
#include "effects/ToneFilters.h"
#include "effects/TraceEdges.h"
#include "effects/Warps.h"

namespace {

using kroma::TBitmap;

// Built once, on the first call; later calls return the same object, so every benchmark reads
// identical pixels and the building falls outside the timed loops.
const TBitmap& Photo() {
  static const TBitmap photo = [] {
    constexpr int kWidth = 4000, kHeight = 3000;
    TBitmap b(kWidth, kHeight);
    // A fixed seed gives the same noise, and so the same image, on every run.
    std::mt19937 rng(7);
    for (int y = 0; y < kHeight; ++y) {
      std::uint8_t* p = b.ScanLine(y);
      for (int x = 0; x < kWidth; ++x)
        for (int c = 0; c < 3; ++c) {
          // Each channel c shifts the phase of both waves, so the channels differ; the waves span
          // 128 ± 110 (18 to 238), the noise adds -12 to 12, and ClampByte keeps the sum within a
          // byte.
          double smooth = 128 + 70 * std::sin(x / 410.0 + c) + 40 * std::cos(y / 270.0 - 2 * c);
          int noise = static_cast<int>(rng() % 25) - 12;
          *p++ = kroma::ClampByte(static_cast<int>(smooth) + noise);
        }
    }
    return b;
  }();
  return photo;
}

template <typename Filter>
void InPlace(benchmark::State& state, Filter filter) {
  // A private copy, so the filter may overwrite it without touching the shared image; each later
  // iteration works on the previous iteration's output.
  TBitmap image = Photo();
  for (auto _ : state) {
    filter(image);
    // Makes the compiler treat the filter's writes as observed, so they cannot be dropped as dead
    // stores.
    benchmark::ClobberMemory();
  }
  // Three bytes per pixel per iteration, 4000 * 3000 * 3 = 36,000,000 bytes, so the rate can be
  // read against BM_CopyPixels.
  state.SetBytesProcessed(state.iterations() * image.Width() * image.Height() * 3);
}

template <typename Filter>
void FromSource(benchmark::State& state, Filter filter) {
  const TBitmap& source = Photo();
  // Starts as a copy so that it already has the source's size; each iteration writes it again from
  // the unchanged source.
  TBitmap dest = source;
  for (auto _ : state) {
    filter(source, dest);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * dest.Width() * dest.Height() * 3);
}

// What a per-byte filter is measured against: one copy of the pixels from
// one buffer to another, both already in memory.
void BM_CopyPixels(benchmark::State& state) {
  const TBitmap& photo = Photo();
  // Stride times height covers each full row, any padding included.
  const auto bytes = static_cast<std::size_t>(photo.Stride()) * static_cast<std::size_t>(photo.Height());
  // Filling both vectors touches all their pages before timing starts, so the loop measures the
  // copy and not first-touch page faults.
  std::vector<std::uint8_t> from(bytes, 1), to(bytes, 2);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

void BM_Invert(benchmark::State& s) { InPlace(s, kroma::FxInvert); }
void BM_GrayScale(benchmark::State& s) { InPlace(s, kroma::FxGrayScale); }
void BM_Lighter(benchmark::State& s) { InPlace(s, [](TBitmap& b) { kroma::FxLighter(b, 64); }); }
void BM_Darker(benchmark::State& s) { InPlace(s, [](TBitmap& b) { kroma::FxDarker(b, 64); }); }
void BM_Contrast(benchmark::State& s) { InPlace(s, [](TBitmap& b) { kroma::FxContrast(b, 64); }); }
void BM_Saturation(benchmark::State& s) { InPlace(s, [](TBitmap& b) { kroma::FxSaturation(b, 400); }); }
void BM_AntiAlias(benchmark::State& s) { InPlace(s, kroma::FxAntiAlias); }
void BM_Emboss(benchmark::State& s) { InPlace(s, kroma::FxEmboss); }
void BM_BlurOnePass(benchmark::State& s) { InPlace(s, [](TBitmap& b) { kroma::FxBlur(b, 0); }); }
void BM_ConvolveRing(benchmark::State& s) { InPlace(s, [](TBitmap& b) { kroma::Convolve5x5(b, kroma::RingKernel); }); }
void BM_ConvolveSharpen(benchmark::State& s) {
  // Zero-initialised; in row-major order index 12 is the centre of the 5 x 5 grid and 7, 11, 13
  // and 17 the four cells beside it, so the weights sum to 9 - 4 * 2 = 1.
  kroma::TKernel5x5 k{};
  k[12] = 9;
  k[7] = k[11] = k[13] = k[17] = -2;
  // k is captured by reference, which holds because InPlace finishes before this function returns.
  InPlace(s, [&k](TBitmap& b) { kroma::Convolve5x5(b, k); });
}
void BM_FlipDown(benchmark::State& s) { InPlace(s, kroma::FxFlipDown); }
void BM_FlipRight(benchmark::State& s) { InPlace(s, kroma::FxFlipRight); }
void BM_MirrorRight(benchmark::State& s) { InPlace(s, kroma::FxMirrorRight); }
void BM_Solarize(benchmark::State& s) {
  FromSource(s, [](const TBitmap& a, TBitmap& b) { kroma::FxSolarize(a, b, 128); });
}
void BM_Posterize(benchmark::State& s) {
  FromSource(s, [](const TBitmap& a, TBitmap& b) { kroma::FxPosterize(a, b, 64); });
}
void BM_FishEye(benchmark::State& s) {
  FromSource(s, [](const TBitmap& a, TBitmap& b) { kroma::FxFishEye(a, b, 0.5501); });
}
void BM_Twist(benchmark::State& s) { FromSource(s, [](const TBitmap& a, TBitmap& b) { kroma::FxTwist(a, b, 300); }); }
void BM_MaskBlend(benchmark::State& s) {
  const TBitmap& photo = Photo();
  TBitmap mask(photo.Width(), photo.Height(), kroma::pf8bit);
  // The mask value x + y wraps at 256, so it ramps along diagonals and repeats every 256 pixels.
  for (int y = 0; y < mask.Height(); ++y)
    for (int x = 0; x < mask.Width(); ++x) mask.ScanLine(y)[x] = static_cast<std::uint8_t>(x + y);
  TBitmap back(photo.Width(), photo.Height()), dest;
  for (auto _ : s) {
    kroma::MaskBlend(back, photo, mask, 0, 1.0, dest);
    benchmark::ClobberMemory();
  }
}

template <typename Project>
void Projected(benchmark::State& s, Project project) {
  const TBitmap& photo = Photo();
  for (auto _ : s) {
    // The result is built and freed inside the timed loop, so its allocation counts; DoNotOptimize
    // on its first row keeps the call from being removed.
    TBitmap result = project(photo);
    benchmark::DoNotOptimize(result.ScanLine(0));
  }
}
void BM_Globe(benchmark::State& s) {
  Projected(s, [](const TBitmap& a) { return kroma::GlobeProjection(a, a.Width() / 2, a.Height() / 2, {}); });
}
void BM_CylinderColumns(benchmark::State& s) {
  Projected(s, [](const TBitmap& a) { return kroma::CylinderColumns(a, a.Width() / 2, {}); });
}
// The photo's trace, from its palette indices (made once).
void BM_Trace(benchmark::State& s) {
  // Converted to 8-bit once, outside the loop, so the conversion is not timed.
  TBitmap indices = Photo();
  indices.SetPixelFormat(kroma::pf8bit);
  for (auto _ : s) {
    // Copied afresh in each iteration, and the copy is timed as well, so every trace gets the same
    // starting bitmap.
    TBitmap marked = Photo();
    kroma::TraceEdges(indices, marked, 2, 0);
    benchmark::DoNotOptimize(marked.ScanLine(0));
  }
}

// Resizes of the photo by a factor given in quarters: 1 is a quarter, 8 double.
template <typename Resize>
void ResizeBy(benchmark::State& s, Resize resize) {
  const TBitmap& photo = Photo();
  const auto quarters = static_cast<int>(s.range(0));
  for (auto _ : s) {
    // Integer arithmetic: quarters 1 gives 4000 * 1 / 4 = 1000 by 750, quarters 8 gives 8000 by
    // 6000; the target is allocated inside the timed loop.
    TBitmap target(photo.Width() * quarters / 4, photo.Height() * quarters / 4);
    resize(photo, target);
    benchmark::DoNotOptimize(target.ScanLine(0));
  }
}
void BM_ResampleMitchell(benchmark::State& s) {
  // The last argument, 2 here and 3 for Lanczos3, matches each filter's usual support radius.
  ResizeBy(s, [](const TBitmap& a, TBitmap& b) { kroma::Resample(a, b, kroma::MitchellFilter, 2.0f); });
}
void BM_ResampleLanczos3(benchmark::State& s) {
  ResizeBy(s, [](const TBitmap& a, TBitmap& b) { kroma::Resample(a, b, kroma::Lanczos3Filter, 3.0f); });
}
void BM_SmoothResize(benchmark::State& s) {
  ResizeBy(s, [](const TBitmap& a, TBitmap& b) { kroma::SmoothResize(a, b); });
}

}  // namespace

// Millisecond units; UseRealTime makes wall-clock time, not the calling thread's CPU time, set the
// iteration counts and the reported times.
#define KROMA_FX_BENCH(name) BENCHMARK(name)->Unit(benchmark::kMillisecond)->UseRealTime()
KROMA_FX_BENCH(BM_CopyPixels);
KROMA_FX_BENCH(BM_Invert);
KROMA_FX_BENCH(BM_GrayScale);
KROMA_FX_BENCH(BM_Lighter);
KROMA_FX_BENCH(BM_Darker);
KROMA_FX_BENCH(BM_Contrast);
KROMA_FX_BENCH(BM_Saturation);
KROMA_FX_BENCH(BM_AntiAlias);
KROMA_FX_BENCH(BM_Emboss);
KROMA_FX_BENCH(BM_BlurOnePass);
KROMA_FX_BENCH(BM_ConvolveRing);
KROMA_FX_BENCH(BM_ConvolveSharpen);
KROMA_FX_BENCH(BM_FlipDown);
KROMA_FX_BENCH(BM_FlipRight);
KROMA_FX_BENCH(BM_MirrorRight);
KROMA_FX_BENCH(BM_Globe);
KROMA_FX_BENCH(BM_CylinderColumns);
KROMA_FX_BENCH(BM_Trace);
KROMA_FX_BENCH(BM_Solarize);
KROMA_FX_BENCH(BM_Posterize);
KROMA_FX_BENCH(BM_FishEye);
KROMA_FX_BENCH(BM_Twist);
KROMA_FX_BENCH(BM_MaskBlend);
// Arg 1 shrinks the photo to a quarter (1000 x 750); Arg 8 doubles it (8000 x 6000).
KROMA_FX_BENCH(BM_ResampleMitchell)->Arg(1)->Arg(8);
KROMA_FX_BENCH(BM_ResampleLanczos3)->Arg(1)->Arg(8);
KROMA_FX_BENCH(BM_SmoothResize)->Arg(1)->Arg(8);
