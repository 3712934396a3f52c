// The texture generator "TTextureF" (Image > Quick > Quick Texture...,
// modal): a tiled, grainy texture in one colour, previewed at the image's
// size; Use paints it over the whole image.
#include <memory>
#include <string>

#include "core/Bitmap.h"
#include "core/Canvas.h"
#include "editor/Commands.h"
#include "editor/KromaF.h"
#include "editor/Modules.h"
#include "editor/Prompts.h"
#include "editor/TexturePanel.h"
#include "editor/windows/ToolWindow.h"
#include "editor/windows/ToolWindows.h"

namespace kroma {
namespace {

// A modal window around a TTexturePanel. Each control change updates the panel and redraws the
// preview.
class TTextureF : public TToolWindow {
 public:
  explicit TTextureF(TKromaF& f) : TToolWindow("TTextureF", "Texture"), f_(f) {
    Modal = true;
    // Messages from the panel go to the program's message box.
    tex.Message = [this](const std::string& text) { f_.Prompts.ShowMessage(text); };
    Add({.Name = "tex", .Kind = TControlKind::Picture});
    Add(RangeControl(TControlKind::ScrollBar, "noisebar", "Noise", 0, 100, 40)).OnChange = [this] {
      tex.SetNoiseAmount(Control("noisebar").Position);
      ShowTexture();
    };
    Add(RangeControl(TControlKind::ScrollBar, "texsize", "Texture Size", 8, 240, 60)).OnChange = [this] {
      tex.SetTextureSize(Control("texsize").Position);
      ShowTexture();
    };
    Add({.Name = "mononoise", .Kind = TControlKind::CheckBox, .Caption = "mononoise"}).OnChange = [this] {
      tex.SetNoiseMonoChrome(Control("mononoise").Checked);
      ShowTexture();
    };
    Add(ButtonControl("gocolor", "Color")).OnClick = [this] {
      TColor color = tex.Color();
      // Cancelling the colour dialog leaves the colour and the preview unchanged.
      if (!f_.Prompts.ChooseColor(color)) return;
      tex.SetColor(color);
      ShowTexture();
    };
    Add(ButtonControl("goUse", "Use")).OnClick = [this] { goUseClick(); };
  }

  // The panel takes the image's size.
  void FormShow() {
    // The panel takes the image's current size on each open, so the preview matches the image.
    tex.Width = f_.Image().Width();
    tex.Height = f_.Image().Height();
    ShowTexture();
    Show();
  }

  TTexturePanel tex;

 private:
  void ShowTexture() {
    // An empty image still gets a 1x1 preview bitmap.
    TBitmap shown(std::max(1, tex.Width), std::max(1, tex.Height));
    tex.PaintTo(shown.Canvas(), 0, 0);
    SetPicture("tex", std::move(shown));
  }

  void goUseClick() {
    // The texture is painted from (0, 0) straight onto the image's canvas. FlushChanges runs
    // before the window closes.
    tex.PaintTo(f_.Canvas(), 0, 0);
    f_.FlushChanges();
    Close();
  }

  TKromaF& f_;
};

}  // namespace

void RegisterTextureWindow(TToolWindowClasses& classes) {
  classes.Add({.Name = "TTextureF",
               .Make = [](TKromaF& f) { return std::make_unique<TTextureF>(f); },
               .Open = [](TKromaF&, TToolWindow& w) { static_cast<TTextureF&>(w).FormShow(); }});
}

void RegisterTextureCommands(TCommandTable& t) {
  t.Add({.Id = "QuickTexture1Click", .Path = "&Image/&Quick/Quick Texture...",
         .Run = [](TKromaF& f) { f.Windows().Open("TTextureF"); }});
}

}  // namespace kroma
