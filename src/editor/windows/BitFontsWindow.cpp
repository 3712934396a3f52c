// The bit-fonts window "TBitFontsF": a line of text in a UHW bitmap font,
// coloured by the font's palette or a ramp, previewed in a label; OK turns
// the preview into the picture of the image gadget the command came from.
// The window keeps its font, colours and text between uses.
#include <memory>
#include <string>

#include "core/Bitmap.h"
#include "core/Canvas.h"
#include "editor/Commands.h"
#include "editor/KromaF.h"
#include "editor/Modules.h"
#include "editor/Prompts.h"
#include "editor/gadgets/ImageGadget.h"
#include "editor/windows/ToolWindow.h"
#include "editor/windows/ToolWindows.h"
#include "fonts/UhwFont.h"
#include "fonts/UhwLabel.h"

namespace kroma {
namespace {

constexpr const char* kPaletteChoices[] = {"From To", "Mono Black", "Mono White", "Original"};
constexpr TLabelPal kPaletteTypes[] = {lpFromTo, lpMonoBlack, lpMonoWhite, lpOriginal};

class TBitFontsF : public TToolWindow {
 public:
  explicit TBitFontsF(TKromaF& f) : TToolWindow("TBitFontsF", "Kels BitFonts"), f_(f) {
    Modal = true;
    UhwFont1.Data = BuiltinUhwFont();
    UhwFont1.SetCharSpace(1);
    FontLabel.SetBounds(32, 16, 206, 44);
    FontLabel.SetFont(&UhwFont1);
    FontLabel.SetCaption("BITFONTS");

    Add({.Name = "FontLabel", .Kind = TControlKind::Picture});
    Add({.Name = "FontEdit", .Kind = TControlKind::Edit, .Text = "BITFONTS"}).OnChange = [this] {
      FontLabel.SetCaption(Control("FontEdit").Text);
      ShowLabel();
    };
    TToolControl palette{.Name = "radioPalette", .Kind = TControlKind::Tree, .Caption = "Palette"};
    for (const char* choice : kPaletteChoices) palette.Nodes.push_back({.Caption = choice});
    palette.Selected = 3;
    palette.OnChange = [this] { radioPaletteClick(); };
    Add(std::move(palette));
    Add(ButtonControl("btnfrom", "From")).OnClick = [this] { ChooseRampEnd(FontLabel.PaletteFrom, "btnfrom"); };
    Add(ButtonControl("btnto", "To")).OnClick = [this] { ChooseRampEnd(FontLabel.PaletteTo, "btnto"); };
    Add(ButtonControl("btnFont", "Font")).OnClick = [this] { btnFontClick(); };
    Add(ButtonControl("btnOK", "OK")).OnClick = [this] { btnOKClick(); };
    Add(ButtonControl("btnCancel", "Cancel")).OnClick = [this] { Close(); };
    ShowLabel();
  }

  TUhwFont UhwFont1;
  TUhwLabel FontLabel;
  // The last accepted preview.
  TBitmap Result;

 private:
  // The label as it shows on the window: transparent over the window's face.
  void ShowLabel() {
    TBitmap shown(std::max(1, FontLabel.Width()), std::max(1, FontLabel.Height()));
    shown.Canvas().Brush.SetColor(ColorToRGB(clBtnFace));
    shown.Canvas().FillRect(shown.BoundsRect());
    FontLabel.Paint(shown.Canvas());
    SetPicture("FontLabel", std::move(shown));
  }

  void radioPaletteClick() {
    const int chosen = Control("radioPalette").Selected;
    if (chosen < 0) return;
    FontLabel.SetPaletteType(kPaletteTypes[chosen]);
    ShowLabel();
  }

  void ChooseRampEnd(TColor& end, const char* button) {
    TColor color = end;
    if (!f_.Prompts.ChooseColor(color)) return;
    end = color;
    SetColor(button, color);
    ShowLabel();
  }

  // A font that does not load leaves the current one.
  void btnFontClick() {
    TFileChoice choice;
    choice.Title = "Open BitFont";
    choice.Filters = {{"BitFont Files", "*.uhw"}};
    choice.InitialPath = f_.FAppFolder + "fonts";
    choice.DefaultExt = "uhw";
    std::string path;
    if (!f_.Prompts.ChooseOpenFile(choice, path)) return;
    TUhwRead read = LoadUhwFile(path);
    for (const std::string& message : read.Messages) f_.Prompts.ShowMessage(message);
    if (!read.Ok()) return;
    UhwFont1.Data = std::move(read.Font);
    FontLabel.AdjustSize();
    ShowLabel();
  }

  void btnOKClick() {
    Result = TBitmap(std::max(1, FontLabel.Width()), std::max(1, FontLabel.Height()));
    Result.Canvas().CopyRect(Result.BoundsRect(), Picture("FontLabel"), Result.BoundsRect());
    // The gadget shows what it took (a script may call on a hidden one).
    const TImageGadgetRef gadget = PopupImageGadget(f_);
    *gadget.Picture = Result;
    if (gadget.Gadget)
      gadget.Gadget->Visible = true;
    else
      f_.FloatImage1.Visible = true;
    ImageGadgetChanged(f_, gadget);
    Close();
  }

  TKromaF& f_;
};

}  // namespace

void RegisterBitFontsWindow(TToolWindowClasses& classes) {
  classes.Add({.Name = "TBitFontsF",
               .Make = [](TKromaF& f) { return std::make_unique<TBitFontsF>(f); },
               .Open = [](TKromaF&, TToolWindow& w) { w.Show(); }});
}

void RegisterBitFontsCommands(TCommandTable& t) {
  t.Add({.Id = "LoadBitFont1Click", .Path = "@imgpop/&Load/Load &BitFont",
         .Run = [](TKromaF& f) { f.Windows().Open("TBitFontsF"); }, .KeepsPixelFormat = true});
}

}  // namespace kroma
