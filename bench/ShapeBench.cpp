// One paint of a smart shape with a gradient, at the size a user drags one
// to and at a large one; the figure's region clips all 256 bands.
#include <benchmark/benchmark.h>

#include "core/Bitmap.h"
#include "shapes/SmartShape.h"

namespace {

void BM_SmartShapeGradient(benchmark::State& state) {
  kroma::TSmartShape shape;
  shape.Width = static_cast<int>(state.range(0));
  shape.Height = shape.Width * 3 / 4;
  shape.Shape = kroma::TkelShapeType::kstTorus;
  shape.Gradient = true;
  shape.FillDirection = static_cast<kroma::TkelFillDirection>(state.range(1));
  shape.Caption = "Smart";
  kroma::TBitmap target(shape.Width, shape.Height);
  for (auto _ : state) {
    kroma::PaintSmartShape(target.Canvas(), shape, {}, true);
    benchmark::DoNotOptimize(target.ScanLine(0));
  }
}
// kgdUp (fill rectangles), kgdCircOut (ellipses), kgdNWSE (polygons).
BENCHMARK(BM_SmartShapeGradient)
    ->ArgsProduct({{200, 1000}, {0, 8, 10}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
