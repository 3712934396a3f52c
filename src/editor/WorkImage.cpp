/*
 * Makes, opens, asks for and saves the editor's work image. Each path that replaces the image runs
 * CheckWorkImageFits before it touches the image, then resizes the undo slots and calls
 * ImageReplaced last. AskPicture and SaveWorkImage leave the work image's pixels alone. The first
 * reads into the caller's bitmap and the second only writes out.
 */
#include "editor/WorkImage.h"

#include <unistd.h>

#include <filesystem>

#include "core/Bitmap.h"
#include "core/Canvas.h"
#include "core/Error.h"
#include "editor/KromaF.h"
#include "editor/Prompts.h"
#include "editor/RecentFiles.h"
#include "files/ImageFiles.h"

namespace kroma {
namespace {

std::string NameOnly(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

// The work image lives with its undo slots and a working copy or two:
// refuse a size whose copies would take more than half of the memory, so
// a huge size is a message rather than the end of the program.
void CheckWorkImageFits(int width, int height) {
  // This check runs first, so CheckImageSize and the byte count below never see a zero or negative
  // side.
  if (width < 1 || height < 1)
    throw Error("An image needs a width and a height of at least 1 pixel, not " + std::to_string(width) + " x " +
                std::to_string(height));
  CheckImageSize(width, height);
  constexpr std::int64_t kCopies = kUndoSlots + 3;
  std::int64_t bytes = kCopies * RowStride(width, pf24bit) * height;
  // Example: 2,097,152 pages of 4096 bytes is 8 GiB of memory, which gives a 4 GiB budget.
  long pages = ::sysconf(_SC_PHYS_PAGES);
  long pageSize = ::sysconf(_SC_PAGESIZE);
  // When sysconf fails or reports nothing, the memory limit is skipped and only the size checks
  // above apply.
  if (pages <= 0 || pageSize <= 0) return;
  std::int64_t budget = static_cast<std::int64_t>(pages) * pageSize / 2;
  // The message gives its sizes in units of 2^20 bytes by shifting.
  if (bytes > budget)
    throw Error("An image of " + std::to_string(width) + " x " + std::to_string(height) + " pixels needs about " +
                std::to_string(bytes >> 20) + " MB with its undo steps; this computer has room for " +
                std::to_string(budget >> 20) + " MB");
}

void NewWorkImage(TKromaF& editor, int width, int height) {
  CheckWorkImageFits(width, height);
  TBitmap& work = editor.Image();
  // The size and pixel format are set before the fill, so the fill covers the new bounds.
  work.SetSize(width, height);
  work.SetPixelFormat(pf24bit);
  TCanvas& canvas = editor.Canvas();
  canvas.Pen.Style = psSolid;
  canvas.Brush.SetColor(clWhite);
  canvas.FillRect(work.BoundsRect());
  editor.SetStatus(0, "");
  editor.ResizeUndoSlots(width, height);
  editor.ImageReplaced();
}

void OpenWorkImage(TKromaF& editor, const std::string& path) {
  // This is set before LoadImageFile, which may throw.
  editor.FLastFile = path;
  TBitmap loaded;
  // Reading goes into a separate bitmap, so a failed read, an empty image or a refused size throws
  // before Assign and the work image stays as it was.
  LoadImageFile(path, loaded);
  if (loaded.Empty()) throw Error("\"" + path + "\" holds an empty image");
  CheckWorkImageFits(loaded.Width(), loaded.Height());
  editor.Image().Assign(loaded);
  editor.SetStatus(0, NameOnly(path));
  editor.ResizeUndoSlots(loaded.Width(), loaded.Height());
  editor.FRangeRect = loaded.BoundsRect();
  RememberFile(editor.FRecentFiles, path);
  // The colour panel's colours become the pen and the brush again.
  editor.Canvas().Pen.Color = editor.gamma.FirstColor();
  editor.Canvas().Brush.SetColor(editor.gamma.SecondColor());
  editor.ImageReplaced();
}

bool AskPicture(TKromaF& editor, const std::string& title, TBitmap& picture) {
  TFileChoice choice;
  choice.Title = title;
  choice.Filters = {{"All images", "*.bmp;*.gif;*.png;*.jpg;*.jpeg;*.ico;*.wmf;*.emf"}, {"Bitmaps", "*.bmp"}};
  std::string path;
  if (!editor.Prompts.ChooseOpenFile(choice, path)) return false;
  TBitmap loaded;
  LoadImageFile(path, loaded);
  // The caller's bitmap is only replaced after LoadImageFile returns.
  picture = std::move(loaded);
  return true;
}

TFileChoice SaveImageChoice() {
  TFileChoice choice;
  choice.Title = "Save As";
  choice.Filters = {{"Graphic Files (bmp,gif,ico,tif, jpg or png)", "*.bmp;*.gif;*.ico;*.tif;*.jpg;*.png"},
                    {"BMP Files", "*.bmp"}};
  return choice;
}

void SaveWorkImage(TKromaF& editor, const std::string& path) {
  // The status panel and the recent-file list change only after SaveImageFile returns, so a throw
  // leaves both untouched.
  SaveImageFile(path, editor.Image(), editor.FGifTransparent);
  editor.SetStatus(0, NameOnly(path));
  RememberFile(editor.FRecentFiles, path);
}

}  // namespace kroma
