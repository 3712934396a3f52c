// Feeds arbitrary bytes to the smart shape's user figure string (comma
// text of numbers) and draws whatever figure it accepts.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/Bitmap.h"
#include "shapes/SmartShape.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  kroma::TSmartShape shape;
  shape.Width = 40;
  shape.Height = 30;
  shape.Shape = kroma::TkelShapeType::kstUser;
  shape.Gradient = size % 2 == 0;
  if (shape.SetUserVectorString(text)) {
    const auto& points = shape.UserPoints();
    if (points.empty() || points.size() > 50) __builtin_trap();
    for (const auto& p : points)
      if (!std::isfinite(static_cast<double>(p.X)) || !std::isfinite(static_cast<double>(p.Y))) __builtin_trap();
  }
  kroma::TBitmap target(40, 30);
  kroma::PaintSmartShape(target.Canvas(), shape, {}, false);
  return 0;
}
