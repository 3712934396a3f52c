// Image > Icon: the work image as a 32 x 32 icon, shown as the window's
// icon or written as an ".ico" file with 16 or 256 colours.
#include <string>

#include "core/Bitmap.h"
#include "editor/Commands.h"
#include "editor/EditorView.h"
#include "editor/KromaF.h"
#include "editor/Modules.h"
#include "editor/Prompts.h"
#include "effects/Resample.h"
#include "files/IconWriter.h"

namespace kroma {
namespace {

// The whole image through the range buffer, smoothly resized into a 32
// pixel square: the longer side 32, the shorter at least 1, the rest of
// the square white below or to the right.
TBitmap IconPicture(TKromaF& f) {
  f.ClipWholeImage();
  f.clip.SetPixelFormat(pf24bit);
  TBitmap icon;
  SmartResize(f.clip, icon, TSmartMode::Square, kIconSize);
  return icon;
}

void SaveIcon(TKromaF& f, int bitsPerPixel) {
  TFileChoice choice;
  choice.Title = "Save Icon";
  choice.Filters = {{"Icon Files", "*.ico"}};
  choice.DefaultExt = "ico";
  std::string path;
  if (!f.Prompts.ChooseSaveFile(choice, path)) return;
  SaveIconFile(path, IconPicture(f), bitsPerPixel);
}

}  // namespace

void RegisterIconCommands(TCommandTable& t) {
  t.Add({.Id = "Preview1Click", .Path = "&Image/Icon/Preview", .Run = [](TKromaF& f) {
           const TIcon icon = BitmapToIcon(IconPicture(f));
           f.View.ShowAppIcon(icon.color, icon.mask);
         }});
  t.Add({.Id = "Savewith16Colors1Click", .Path = "&Image/Icon/Save with 16 Colors...",
         .Run = [](TKromaF& f) { SaveIcon(f, 4); }});
  t.Add({.Id = "Savewith256Colors1Click", .Path = "&Image/Icon/Save with 256 Colors...",
         .Run = [](TKromaF& f) { SaveIcon(f, 8); }});
  // A setting nothing reads: the icon is always resized smoothly.
  t.Add({.Id = "icoStretchClick", .Path = "&Options/Icons/&Stretch",
         .Run = [](TKromaF& f) { f.FIconStretch = !f.FIconStretch; },
         .Checked = [](const TKromaF& f) { return f.FIconStretch; }, .KeepsPixelFormat = true});
}

}  // namespace kroma
