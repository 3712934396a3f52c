/*
 * Backs the editor test fixture. It makes a private temporary folder with mkdtemp and removes it,
 * with everything in it, on destruction. It builds each editor over that folder after the shipped
 * pattern store has been copied in. It also has bitmap helpers that fill, compare and count
 * pixels.
 */
#include "EditorFixture.h"

#include <cstdlib>

namespace kroma::test {

TTempFolder::TTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kroma-test-XXXXXX").string();
  // mkdtemp rewrites the trailing XXXXXX inside the buffer itself and returns null on failure, so
  // the string's own writable data is passed and then kept as the path.
  char* made = ::mkdtemp(pattern.data());
  if (!made) throw std::runtime_error("cannot make a temporary folder");
  path_ = made;
}

TTempFolder::~TTempFolder() {
  std::error_code ec;
  // The error_code overload is used so a failed removal cannot throw out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

std::string ShippedPatterns() { return std::string(KROMA_SOURCE_DIR) + "/data/patterns.bmp"; }

void EditorTest::SetUp() {
  // The store is copied before the first editor is built over the folder; copy_file throws if the
  // target already exists, which a fresh folder rules out.
  std::filesystem::copy_file(ShippedPatterns(), folder.File("patterns.bmp"));
  Restart();
}

void EditorTest::Restart() {
  // The old editor is destroyed first, so two editors never exist at once over the same folder and
  // ports.
  editor.reset();
  editor = std::make_unique<TKromaF>(prompts, desktop, view, TAppPaths{.AppFolder = folder.Path()});
  editor->FormCreate();
  editor->FormShow();
}

void Use(TKromaF& f, const TBitmap& picture) {
  f.Image().Assign(picture);
  f.ResizeUndoSlots(picture.Width(), picture.Height());
}

TBitmap ManyColours(int w, int h) {
  TBitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, RGB(x * 7 % 256, y * 13 % 256, (x * y + 3 * x) % 256));
  return b;
}

::testing::AssertionResult SamePixels(const TBitmap& a, const TBitmap& b) {
  // Sizes are checked first, so the pixel loop never reads past the smaller bitmap.
  if (a.Width() != b.Width() || a.Height() != b.Height())
    return ::testing::AssertionFailure() << "sizes " << a.Width() << "x" << a.Height() << " and " << b.Width() << "x"
                                         << b.Height();
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.GetPixel(x, y) != b.GetPixel(x, y))
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") differs";
  return ::testing::AssertionSuccess();
}

int CountColor(const TBitmap& b, TColor color) {
  int n = 0;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) n += b.GetPixel(x, y) == color;
  return n;
}

}  // namespace kroma::test
