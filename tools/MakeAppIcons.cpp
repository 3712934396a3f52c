// Writes the program's icon as PNG files with alpha, in the folder layout
// of the desktop's icon themes:
//   kroma_make_app_icons OUT   ->   OUT/hicolor/<n>x<n>/apps/kroma.png
// The build runs it; its output is installed with the program.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Bitmap.h"
#include "core/FileIO.h"
#include "editor/CommandIcons.h"
#include "files/PngCodec.h"

namespace {

using namespace kroma;

// Opaque where the icon is drawn, fully transparent elsewhere.
TBitmap AlphaOf(const TBitmap& icon) {
  TBitmap alpha(icon.Width(), icon.Height(), pf8bit, std::vector<TColor>(256, clBlack));
  const TColor clear = icon.TransparentColor();
  for (int y = 0; y < icon.Height(); ++y) {
    std::uint8_t* a = alpha.ScanLine(y);
    for (int x = 0; x < icon.Width(); ++x) a[x] = icon.GetPixel(x, y) == clear ? 0 : 255;
  }
  return alpha;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT\n", argv[0]);
    return 2;
  }
  try {
    for (int size : {16, 32, 48, 64, 128, 256}) {
      const std::string n = std::to_string(size);
      const std::filesystem::path folder = std::filesystem::path(argv[1]) / "hicolor" / (n + "x" + n) / "apps";
      std::filesystem::create_directories(folder);
      const TBitmap icon = PaintAppIcon(size);
      WriteFileAtomic((folder / "kroma.png").string(), WritePngWithAlpha(icon, AlphaOf(icon)));
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kroma_make_app_icons: %s\n", e.what());
    return 1;
  }
  return 0;
}
