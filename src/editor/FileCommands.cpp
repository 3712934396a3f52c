// File > Open, File > Save As, File > Import SVG... and Options > GIF
// Image > Transparent.
#include "editor/Modules.h"

#include <filesystem>

#include "core/Bitmap.h"
#include "editor/Commands.h"
#include "editor/KromaF.h"
#include "editor/Prompts.h"
#include "editor/RecentFiles.h"
#include "editor/WorkImage.h"
#include "svg/SvgImporter.h"

namespace kroma {
namespace {

TFileChoice OpenChoice(const TKromaF& f) {
  TFileChoice choice;
  choice.Title = "Open";
  choice.Filters = {{"All images", "*.bmp;*.gif;*.png;*.jpg;*.jpeg;*.ico;*.wmf;*.emf"},
                    {"Bitmaps", "*.bmp"},
                    {"GIF images", "*.gif"},
                    {"PNG images", "*.png"},
                    {"JPEG images", "*.jpg;*.jpeg"},
                    {"Icons", "*.ico"},
                    {"Metafiles", "*.wmf;*.emf"}};
  std::error_code error;
  if (!f.FLastFile.empty() && std::filesystem::is_regular_file(f.FLastFile, error))
    choice.InitialPath = std::filesystem::path(f.FLastFile).parent_path().string();
  return choice;
}

void Open1Click(TKromaF& f) {
  std::string path;
  if (!f.Prompts.ChooseOpenFile(OpenChoice(f), path)) return;
  OpenWorkImage(f, path);
}

// A save that fails (an extension we do not write, an icon that is not
// 32 x 32, a folder we cannot write) throws before the name is shown, and
// the old file stays as it was.
void SaveAs1Click(TKromaF& f) {
  std::string path;
  if (!f.Prompts.ChooseSaveFile(SaveImageChoice(), path)) return;
  SaveWorkImage(f, path);
}

// File > Import SVG...: the drawing straight onto the image, with the
// canvas's pen, brush and font as the last style left them. Nothing is
// pushed for undo. A drawing too large for the budget stops with a message;
// what it drew stays.
void ImportSVG1Click(TKromaF& f) {
  TFileChoice choice;
  choice.Title = "Import SVG file";
  choice.Filters = {{"Scalable Vector Graphics (*.svg)", "*.svg"}};
  choice.InitialPath = f.FAppFolder;
  std::string path;
  if (!f.Prompts.ChooseOpenFile(choice, path)) return;
  TSvgImporter importer;
  importer.LoadFromFile(path);
  importer.Canvas = &f.Canvas();
  const std::string stopped = importer.Render();
  if (!stopped.empty()) f.Prompts.ShowMessage(stopped);
}

}  // namespace

void RegisterFileCommands(TCommandTable& t) {
  t.Add({.Id = "Open1Click", .Path = "&File/&Open...", .Shortcut = "Ctrl+O", .Run = Open1Click});
  t.Add({.Id = "SaveAs1Click", .Path = "&File/Save &As...", .Shortcut = "Ctrl+S", .Run = SaveAs1Click});
  RegisterRecentFileCommands(t);
  t.Add({.Id = "GifTransClick",
         .Path = "&Options/&GIF Image/&Transparent",
         .Run = [](TKromaF& f) { f.FGifTransparent = !f.FGifTransparent; },
         .Checked = [](const TKromaF& f) { return f.FGifTransparent; }});
}

// The import draws on the image, so it gets a 24-bit image like every
// command that changes pixels.
void RegisterImportCommands(TCommandTable& t) {
  t.Add({.Id = "ImportSVG1Click", .Path = "&File/Import SVG...", .Run = ImportSVG1Click});
}

}  // namespace kroma
