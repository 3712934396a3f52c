// The capture commands: the screen, its top fifth, or an area dragged on a
// still picture of it, taken with the program's windows out of the way.
// The image takes the captured size and pixels; a capture that fails or is
// cancelled keeps the image.
#include "editor/ScreenCapture.h"

#include <algorithm>

#include "core/Bitmap.h"
#include "core/Canvas.h"
#include "editor/Commands.h"
#include "editor/Desktop.h"
#include "editor/EditorView.h"
#include "editor/KromaF.h"
#include "editor/Modules.h"
#include "editor/Prompts.h"

namespace kroma {

TRect ScreenTopArea(int width, int height) { return {0, 0, width, std::max(1, height / 5)}; }

TRect FrameCaptureArea(int clientX, int clientY, int w, int h, int clientW, int clientH) {
  const int b = (w - clientW) / 2, t = h - clientH;
  return {clientX, clientY + 5, clientX + w - 2 * b, clientY + 5 + h - b - t};
}

namespace {

enum class TCapture { Screen, Top, Area };

void Capture(TKromaF& f, TCapture what) {
  TBitmap screen;
  bool grabbed = false;
  f.View.HideWhile([&] { grabbed = f.Desktop.GrabScreen(screen); });
  if (!grabbed || screen.Empty()) {
    f.Prompts.ShowMessage("The screen could not be captured; the image stays as it was.");
    return;
  }
  TRect area = screen.BoundsRect();
  if (what == TCapture::Top) area = ScreenTopArea(screen.Width(), screen.Height());
  if (what == TCapture::Area) {
    if (!f.Prompts.ChooseScreenArea(screen, area)) return;
    area = Intersect(area, screen.BoundsRect());
    if (area.IsEmpty()) return;
  }
  TBitmap picture(static_cast<int>(area.Width()), static_cast<int>(area.Height()));
  picture.Canvas().CopyRect(picture.BoundsRect(), screen, area);
  f.Image().Assign(picture);
  f.ResizeUndoSlots(picture.Width(), picture.Height());
  f.ImageReplaced();
}

}  // namespace

void RegisterScreenCaptureCommands(TCommandTable& t) {
  t.Add({.Id = "Screen1Click", .Path = "&File/Capture/&Screen", .Run = [](TKromaF& f) { Capture(f, TCapture::Screen); }});
  t.Add({.Id = "ScreenTop1Click", .Path = "&File/Capture/Screen &Top",
         .Run = [](TKromaF& f) { Capture(f, TCapture::Top); }});
  t.Add({.Id = "Area1Click", .Path = "&File/Capture/&Area", .Run = [](TKromaF& f) { Capture(f, TCapture::Area); }});
}

}  // namespace kroma
