// The print preview "TPaintPreviewF" (File > Print...): the image on a
// miniature page a fifth of the printer's, at a print scale the user
// doubles or halves, and the print job. The printer gets the image and the
// rectangle it fills, never an enlarged copy.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Bitmap.h"
#include "core/Canvas.h"
#include "editor/Commands.h"
#include "editor/Desktop.h"
#include "editor/KromaF.h"
#include "editor/Modules.h"
#include "editor/Printer.h"
#include "editor/Prompts.h"
#include "editor/windows/ToolWindow.h"
#include "editor/windows/ToolWindows.h"

namespace kroma {
namespace {

// Beyond this a picture's printed side would leave any page by far.
constexpr int kMaxPrintZoom = 1 << 16;

// (10, 10) to 10 + side * zoom / divisor, in 64 bits, kept to int range.
TRect ScaledTarget(const TBitmap& image, int zoom, int divisor) {
  const auto side = [&](int v) {
    return static_cast<int>(std::min<std::int64_t>(10 + std::int64_t{v} * zoom / divisor, INT_MAX / 2));
  };
  return {10, 10, side(image.Width()), side(image.Height())};
}

class TPaintPreviewF : public TToolWindow {
 public:
  explicit TPaintPreviewF(TKromaF& f) : TToolWindow("TPaintPreviewF", "Kroma Preview"), f_(f) {
    Modal = true;
    Add(ButtonControl("goplus", "+")).OnClick = [this] { SetZoom(PrintZoom * 2); };
    Add(ButtonControl("gominus", "-")).OnClick = [this] { SetZoom(PrintZoom / 2); };
    Add(ButtonControl("gosetup", "Setup...")).OnClick = [this] {
      if (IPrinter* printer = f_.Desktop.Printer()) printer->Setup();
    };
    Add(ButtonControl("goprint", "Print")).OnClick = [this] { goprintClick(); };
    Add(ButtonControl("goclose", "Close")).OnClick = [this] { Close(); };
    Add({.Name = "Label1", .Kind = TControlKind::Label, .Text = "2"});
    Add({.Name = "Image1", .Kind = TControlKind::Picture});
  }

  int PrintZoom = 2;

  // Print...: the page of the printer there is, at zoom 2.
  bool Open() {
    IPrinter* printer = f_.Desktop.Printer();
    if (!printer) {
      f_.Prompts.ShowMessage("There is no printer to print to.");
      return false;
    }
    const TPoint page = printer->PageSize();
    if (page.x <= 0 || page.y <= 0) {
      f_.Prompts.ShowMessage("The printer has no page to print on.");
      return false;
    }
    page_ = {std::max(1, page.x / 5), std::max(1, page.y / 5)};
    SetZoom(2);
    Show();
    return true;
  }

  // Where the image lands on the miniature page and on the printed one.
  TRect PreviewTarget() const { return ScaledTarget(f_.Image(), PrintZoom, 5); }
  TRect PrintTarget() const { return ScaledTarget(f_.Image(), PrintZoom, 1); }

 private:
  void SetZoom(int zoom) {
    PrintZoom = std::clamp(zoom, 1, kMaxPrintZoom);
    SetCaption("Label1", std::to_string(PrintZoom));
    DrawPreview();
  }

  void DrawPreview() {
    TBitmap page(page_.x, page_.y);
    page.Canvas().StretchDraw(PreviewTarget(), f_.Image());
    SetPicture("Image1", std::move(page));
  }

  void goprintClick() {
    IPrinter* printer = f_.Desktop.Printer();
    if (!printer) {
      f_.Prompts.ShowMessage("There is no printer to print to.");
      return;
    }
    printer->Print(f_.Image(), PrintTarget());
  }

  TKromaF& f_;
  TPoint page_{1, 1};
};

}  // namespace

void RegisterPrintPreviewWindow(TToolWindowClasses& classes) {
  classes.Add({.Name = "TPaintPreviewF",
               .Make = [](TKromaF& f) { return std::make_unique<TPaintPreviewF>(f); },
               .Open = [](TKromaF&, TToolWindow& w) { static_cast<TPaintPreviewF&>(w).Open(); }});
}

void RegisterPrintPreviewCommands(TCommandTable& t) {
  t.Add({.Id = "Print1Click", .Path = "&File/&Print...",
         .Run =
             [](TKromaF& f) {
               if (!f.Image().Empty()) f.Windows().Open("TPaintPreviewF");
             },
         .KeepsPixelFormat = true});
}

}  // namespace kroma
