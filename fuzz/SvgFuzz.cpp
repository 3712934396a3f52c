// Feeds arbitrary bytes to the SVG importer as a document and draws it on a
// small bitmap with a small budget: parsing, expressions, styles, points,
// symbols and pictures (looked up in a folder that holds none) must end
// without a crash, a hang or an unbounded allocation.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/Bitmap.h"
#include "svg/SvgImporter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  kroma::TBitmap target(64, 48);
  kroma::TSvgImporter svg;
  svg.Budget = {.Elements = 20000, .Pixels = 2'000'000};
  svg.LoadFromText(text, "/nonexistent-kroma-fuzz-folder");
  svg.Canvas = &target.Canvas();
  (void)svg.Render();
  return 0;
}
