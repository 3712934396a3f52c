// The colour planes window "TFormSplit" (Image > Quick > Quick Split...):
// the image taken apart into its composite, grey, red, green, blue, hue,
// saturation and value planes, one shown at a time; Use makes the shown
// plane the image.
#include <memory>
#include <string>

#include "core/Bitmap.h"
#include "editor/Commands.h"
#include "editor/KromaF.h"
#include "editor/Modules.h"
#include "editor/Prompts.h"
#include "editor/windows/ToolWindow.h"
#include "editor/windows/ToolWindows.h"
#include "effects/ColorPlanes.h"

namespace kroma {
namespace {

// The plane buttons by tag.
constexpr const char* kPlaneButtons[] = {"SpeedButtonRGB", "SpeedButtonRed",        "SpeedButtonGreen", "SpeedButtonBlue",
                                         "SpeedButtonHue", "SpeedButtonSaturation", "SpeedButtonValue"};
// Captions parallel kPlaneButtons by tag: 0 is the composite, 1..3 are red, green and blue, and
// 4..6 are hue, saturation and value; SetColorPlane uses the same tag order.
constexpr const char* kPlaneCaptions[] = {"RGB", "Red ", "Green", "Blue", "H", "S", "V"};
// The down button gets this colour; every other button is reset to clNone.
constexpr TColor kDown = RGB(166, 202, 240);  // the button that is down

class TFormSplit : public TToolWindow {
 public:
  // Every plane control starts disabled and is enabled only by ButtonReadClick once planes exist,
  // so no button can show an empty plane.
  explicit TFormSplit(TKromaF& f) : TToolWindow("TFormSplit", "Split 24-bit BMP"), f_(f) {
    Add({.Name = "Image", .Kind = TControlKind::Picture});
    for (int tag = 0; tag < 7; ++tag) {
      TToolControl& b = Add(ButtonControl(kPlaneButtons[tag], kPlaneCaptions[tag]));
      b.Enabled = false;
      b.OnClick = [this, tag] { SetColorPlane(tag); };
    }
    TToolControl mono{.Name = "CheckBoxMonochrome", .Kind = TControlKind::CheckBox, .Caption = "Monochrome",
                      .Enabled = false};
    // The box switches the picture between the grey plane and the composite.
    mono.OnChange = [this] { ShowPlane(Control("CheckBoxMonochrome").Checked ? planes_.Gray : composite_); };
    Add(std::move(mono));
    TToolControl split{.Name = "CheckBoxSplitMonochrome", .Kind = TControlKind::CheckBox,
                       .Caption = "Monochrome (red, green, blue)", .Enabled = false};
    split.OnChange = [this] { CheckBoxSplitMonochromeClick(); };
    Add(std::move(split));
    Add({.Name = "LabelResolution", .Kind = TControlKind::Label});
    Add(ButtonControl("btnUse", "Use")).OnClick = [this] { btnUseClick(); };
  }

  // A read takes a copy of the work image and splits it into planes while the split box is read.
  // It enables the controls and shows tag 0. A non-24-bit image only gets the message and leaves
  // the earlier planes and control states untouched.
  void ButtonReadClick() {
    if (f_.Image().PixelFormat() != pf24bit) {
      f_.Prompts.ShowMessage("Not 24-bit color.  Cannot separate color planes.");
      return;
    }
    composite_ = f_.Image();
    planes_ = MakeColorPlanes(composite_, Control("CheckBoxSplitMonochrome").Checked);
    SetCaption("LabelResolution", std::to_string(composite_.Width()) + " by " + std::to_string(composite_.Height()) +
                                      " pixels by 24-bit color");
    for (const char* button : kPlaneButtons) SetEnabled(button, true);
    SetEnabled("CheckBoxMonochrome", true);
    SetEnabled("CheckBoxSplitMonochrome", true);
    SetColorPlane(0);
  }

 private:
  void ShowPlane(const TBitmap& plane) { SetPicture("Image", plane); }

  // Tag 0 depends on the Monochrome box: it shows the grey plane when checked and the composite
  // otherwise.
  void SetColorPlane(int tag) {
    down_ = tag;
    for (int t = 0; t < 7; ++t) SetColor(kPlaneButtons[t], t == tag ? kDown : clNone);
    const TBitmap* shown[] = {Control("CheckBoxMonochrome").Checked ? &planes_.Gray : &composite_,
                              &planes_.Red, &planes_.Green, &planes_.Blue, &planes_.Hue, &planes_.Saturation,
                              &planes_.Value};
    ShowPlane(*shown[tag]);
  }

  // The red, green and blue planes again; the plane shown stays unless it
  // is one of them.
  void CheckBoxSplitMonochromeClick() {
    // All the planes are rebuilt from the stored composite, but only red, green and blue are kept,
    // so the hue, saturation and value planes stay as they were.
    TColorPlanes planes = MakeColorPlanes(composite_, Control("CheckBoxSplitMonochrome").Checked);
    planes_.Red = std::move(planes.Red);
    planes_.Green = std::move(planes.Green);
    planes_.Blue = std::move(planes.Blue);
    // Only a shown red, green or blue plane is redrawn; for example, down_ 5 (saturation) keeps
    // its picture.
    if (down_ >= 1 && down_ <= 3) SetColorPlane(down_);
  }

  // Use takes whatever the picture control shows, whichever plane that is; an empty picture does
  // nothing and the window stays open.
  void btnUseClick() {
    const TBitmap& shown = Picture("Image");
    if (shown.Empty()) return;
    f_.Image().Assign(shown);
    // The undo slots are resized to the new image before the editor is told the image was
    // replaced.
    f_.ResizeUndoSlots(shown.Width(), shown.Height());
    f_.ImageReplaced();
    Close();
  }

  TKromaF& f_;
  TBitmap composite_;
  TColorPlanes planes_;
  // The tag of the highlighted button, kept so a re-split knows whether the shown plane changed.
  int down_ = 0;
};

}  // namespace

void RegisterColorPlanesWindow(TToolWindowClasses& classes) {
  classes.Add({.Name = "TFormSplit",
               .Make = [](TKromaF& f) { return std::make_unique<TFormSplit>(f); },
               .Open =
                   [](TKromaF&, TToolWindow& w) {
                     // Each opening reads the current work image before showing, so the planes
                     // match the image at that moment.
                     static_cast<TFormSplit&>(w).ButtonReadClick();
                     w.Show();
                   }});
}

void RegisterColorPlanesCommands(TCommandTable& t) {
  t.Add({.Id = "QuickSplit1Click", .Path = "&Image/&Quick/Quick Split...",
         .Run = [](TKromaF& f) { f.Windows().Open("TFormSplit"); }});
}

}  // namespace kroma
