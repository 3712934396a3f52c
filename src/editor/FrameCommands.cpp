// Image > Frames: the image seen as equal vertical strips. Go marks one
// with two grey markers, Clip makes it the range, Paste Clip copies the
// range onto it, and Save As BMP's writes every frame to a file of its own.
#include <filesystem>
#include <string>

#include "core/Bitmap.h"
#include "core/Canvas.h"
#include "core/Error.h"
#include "core/IniFile.h"
#include "editor/Commands.h"
#include "editor/KromaF.h"
#include "editor/Modules.h"
#include "editor/Prompts.h"
#include "editor/WorkImage.h"
#include "editor/ranges/RangeArea.h"

namespace kroma {
namespace {

constexpr const char* kFramesCaption = "Kroma Frames";

// The width of one frame; frames under one column are refused.
int FrameWidth(const TKromaF& f, int count) {
  const int w = f.Image().Width() / count;
  if (w < 1)
    throw Error("The image is " + std::to_string(f.Image().Width()) + " pixels wide: too narrow for " +
                std::to_string(count) + " frames.");
  return w;
}

TRect FrameRect(const TKromaF& f, int n) {
  const int w = FrameWidth(f, f.FFrameCount);
  return {w * (n - 1), 0, w * n, f.Image().Height()};
}

// The integer typed, or `fallback` for text that is no integer.
int AskFrameNumber(TKromaF& f, const char* prompt, const std::string& shown, int fallback) {
  int value = fallback;
  if (!TryStrToInt(f.InputBox(prompt, shown, kFramesCaption), value)) value = fallback;
  return value;
}

void SetFrames(TKromaF& f) {
  const int n = AskFrameNumber(f, "Enter number of Frames (1-50):", std::to_string(f.FFrameCount), 1);
  if (n < 1 || n > 50) return;
  FrameWidth(f, n);
  f.FFrameCount = n;
}

void GoToFrame(TKromaF& f) {
  const int n = AskFrameNumber(f, "Goto Frame Nr:", "1", 1);
  if (n < 1 || n > f.FFrameCount) return;
  const TRect frame = FrameRect(f, n);
  f.FCurrentFrame = n;
  f.FFrameMarkers = {.Visible = true, .Left = frame.Left, .Right = frame.Right, .Height = frame.Bottom,
                     .Hint = std::to_string(n)};
}

void ClipFrame(TKromaF& f) {
  if (f.FCurrentFrame < 1) return;
  f.FRangeRect = FrameRect(f, f.FCurrentFrame);
  f.FRangeMenuEnabled = true;
}

// The range's pixels stretched onto the current frame with the image's
// copy mode.
void PasteOnFrame(TKromaF& f) {
  if (f.FCurrentFrame < 1) return;
  const TRect frame = FrameRect(f, f.FCurrentFrame);
  const TRect range = RequireRangeArea(f.FRangeRect, f.Image());
  f.Canvas().CopyRect(frame, f.Image(), range);
}

// base1.bmp, base2.bmp, ...: each frame as a 24-bit BMP; a column left
// over at the right belongs to no frame.
void SaveFrames(TKromaF& f) {
  std::string path;
  if (!f.Prompts.ChooseSaveFile(SaveImageChoice(), path)) return;
  const int w = FrameWidth(f, f.FFrameCount);
  const std::string base = std::filesystem::path(path).replace_extension().string();
  const int h = f.Image().Height();
  for (int n = 1; n <= f.FFrameCount; ++n) {
    TBitmap frame(w, h);
    frame.Canvas().CopyRect(frame.BoundsRect(), f.Image(), {w * (n - 1), 0, w * n, h});
    frame.SaveToFile(base + std::to_string(n) + ".bmp");
  }
}

}  // namespace

void RegisterFrameCommands(TCommandTable& t) {
  t.Add({.Id = "Set1Click", .Path = "&Image/Frames/&Set...", .Run = SetFrames, .KeepsPixelFormat = true});
  t.Add({.Id = "Go1Click", .Path = "&Image/Frames/&Go", .Shortcut = "Ctrl+G", .Run = GoToFrame,
         .KeepsPixelFormat = true});
  t.Add({.Id = "Hide1Click", .Path = "&Image/Frames/&Hide", .Run = [](TKromaF& f) { f.FFrameMarkers.Visible = false; },
         .KeepsPixelFormat = true});
  t.Add({.Id = "Clip1Click", .Path = "&Image/Frames/Clip", .Run = ClipFrame, .KeepsPixelFormat = true});
  t.Add({.Id = "PasteClip1Click", .Path = "&Image/Frames/Paste Clip", .Run = PasteOnFrame});
  t.Add({.Id = "SaveAsBMPs1Click", .Path = "&Image/Frames/Save As BMP's...", .Run = SaveFrames,
         .KeepsPixelFormat = true});
}

}  // namespace kroma
