// The quick backdrops window "TKromaQBF" (Image > Quick > Quick
// Background...): a formula per colour button, three offsets and a factor
// render a pattern of the image's size into the preview window, with
// settings kept by name in "KromaQB.txt".
#include <memory>
#include <string>

#include "core/Bitmap.h"
#include "editor/BackgroundWork.h"
#include "editor/Commands.h"
#include "editor/Desktop.h"
#include "editor/KromaF.h"
#include "editor/Modules.h"
#include "editor/Prompts.h"
#include "editor/windows/EffectsDialog.h"
#include "editor/windows/PresetList.h"
#include "editor/windows/ToolWindow.h"
#include "editor/windows/ToolWindows.h"
#include "effects/QuickBackdrops.h"

namespace kroma {
namespace {

// Index c means red, green and blue in kChannels, kChannelCaptions, kOffsetBars and selection_
// alike.
constexpr const char* kChannels[] = {"redradio", "greenradio", "blueradio"};
constexpr const char* kChannelCaptions[] = {"Red", "Green", "Blue"};
constexpr const char* kOffsetBars[] = {"trkred", "trkgreen", "trkblue"};

class TKromaQBF : public TToolWindow {
 public:
  // f_ is declared before presets_, so it is set before presets_ is built. presets_ only stores
  // the window here; it looks up "qbpresets" later, in Load.
  explicit TKromaQBF(TKromaF& f) : TToolWindow("TKromaQBF", "QuickBack"), f_(f), presets_(*this, f.Prompts, TPresetList(f.FPaths, "KromaQB.txt"), "qbpresets", "Kroma Quick Backdrops", "Enter Name:") {
    StayOnTop = true;
    TToolControl list{.Name = "QBList", .Kind = TControlKind::Tree, .Caption = "Backdrops"};
    for (std::string_view name : kBackdropNames) list.Nodes.push_back({.Caption = std::string(name)});
    list.OnChange = [this] { QBListClick(); };
    Add(std::move(list));
    for (int c = 0; c < 3; ++c) {
      // No button is chosen when the window first opens.
      TToolControl radio{.Name = kChannels[c], .Kind = TControlKind::CheckBox};
      radio.OnChange = [this, c] { RadioClick(c); };
      Add(std::move(radio));
    }
    for (int c = 0; c < 3; ++c) {
      TToolControl& bar = Add(RangeControl(TControlKind::ScrollBar, kOffsetBars[c],
                                           std::string(kChannelCaptions[c]) + " offset", 0, 255, 0));
      bar.Horizontal = false;
      bar.OnChange = [this] { QuickBack(); };
    }
    // The factor runs from 16 to 255 and starts at 255.
    TToolControl& factor = Add(RangeControl(TControlKind::ScrollBar, "trkfactor", "Factor", 16, 255, 255));
    factor.Horizontal = false;
    factor.OnChange = [this] { QuickBack(); };
    TToolControl presets{.Name = "qbpresets", .Kind = TControlKind::Tree, .Caption = "Presets"};
    presets.OnChange = [this] { qbpresetsClick(); };
    Add(std::move(presets));
    Add({.Name = "AddBackdrop1", .Kind = TControlKind::MenuItem, .Caption = "&Add Backdrop"}).OnClick = [this] {
      AddBackdrop1Click();
    };
    Add({.Name = "DeleteBackdrop1", .Kind = TControlKind::MenuItem, .Caption = "&Delete Backdrop"}).OnClick = [this] {
      DeleteBackdrop1Click();
    };
    Add({.Name = "UpdateBackdrop1", .Kind = TControlKind::MenuItem, .Caption = "&Update Backdrop"}).OnClick = [this] {
      UpdateBackdrop1Click();
    };
    // Must follow the "qbpresets" Add, because Show looks that control up by name and Control
    // throws for an unknown one.
    presets_.Load();
    ShowCaptions();
  }

  // Renders in the background; while bars move only the latest values are drawn.
  void QuickBack() {
    TBackdropArgs args;
    args.Selection = selection_;
    for (int c = 0; c < 3; ++c)
      args.Offset[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(Control(kOffsetBars[c]).Position);
    args.Factor = static_cast<std::uint8_t>(Control("trkfactor").Position);
    // An empty image still renders into a 1x1 bitmap.
    auto picture = std::make_shared<TBitmap>(std::max(1, f_.Image().Width()), std::max(1, f_.Image().Height()));
    // Each render gets a number, so the callback can recognise renders that a later one has
    // overtaken.
    const unsigned number = ++latest_;
    f_.Desktop.Background().Post([picture, args] { RenderBackdrop(*picture, args); },
                                 [this, picture, number](std::exception_ptr error) {
                                   if (number != latest_) return;  // a newer render is on its way
                                   if (error) std::rethrow_exception(error);
                                   // The preview window is fetched by class name from the registry
                                   // and shown the result.
                                   static_cast<TQuickPreviewF&>(f_.Windows().Get("TQuickPreviewF"))
                                       .ShowPreview(std::move(*picture));
                                 });
  }

 private:
  // The first checked channel, or -1 when none is chosen.
  int Channel() const {
    for (int c = 0; c < 3; ++c)
      if (Control(kChannels[c]).Checked) return c;
    return -1;
  }

  void ShowCaptions() {
    for (int c = 0; c < 3; ++c)
      SetCaption(kChannels[c], std::string(kChannelCaptions[c]) + ": " +
                                   std::string(kBackdropNames[static_cast<std::size_t>(selection_[c])]));
  }

  // The Checked fields are set directly, so no check box's OnChange runs again. The list then
  // shows the chosen channel's backdrop.
  void RadioClick(int chosen) {
    for (int c = 0; c < 3; ++c) {
      Control(kChannels[c]).Checked = c == chosen;
      ShowAgain(kChannels[c]);
    }
    Control("QBList").Selected = selection_[static_cast<std::size_t>(chosen)];
    ShowAgain("QBList");
  }

  void QBListClick() {
    const int k = Control("QBList").Selected;
    const int c = Channel();
    // With no channel chosen, a list click changes no selection but still redraws the captions and
    // renders.
    if (k >= 0 && c >= 0) selection_[static_cast<std::size_t>(c)] = k;
    ShowCaptions();
    QuickBack();
  }

  // Seven comma-separated numbers: three selections, three offsets and then the factor. For
  // example, selections 2, 0, 5, offsets 10, 20, 30 and factor 255 give "2,0,5,10,20,30,255".
  std::string ValuesText() const {
    std::string text;
    for (int s : selection_) text += std::to_string(s) + ",";
    for (const char* bar : kOffsetBars) text += std::to_string(Control(bar).Position) + ",";
    return text + std::to_string(Control("trkfactor").Position);
  }

  void AddBackdrop1Click() { presets_.Add(ValuesText()); }
  void DeleteBackdrop1Click() { presets_.Delete(); }
  void UpdateBackdrop1Click() { presets_.Update(ValuesText()); }

  // A line ParseBackdropPreset takes moves the four bars quietly and
  // renders once; any other gives "Error in Presets" and changes nothing.
  void qbpresetsClick() {
    const int i = presets_.Selected();
    // A line without "=" is ignored with no message.
    if (i < 0 || presets_.List().Lines()[static_cast<std::size_t>(i)].find('=') == std::string::npos) return;
    const std::optional<TBackdropArgs> preset = ParseBackdropPreset(presets_.List().Values(i));
    if (!preset) {
      f_.Prompts.ShowMessage("Error in Presets");
      return;
    }
    selection_ = preset->Selection;
    // Quiet moves do not fire OnChange, so the four bars trigger one render below instead of four.
    for (int c = 0; c < 3; ++c) SetPositionQuietly(kOffsetBars[c], preset->Offset[static_cast<std::size_t>(c)]);
    SetPositionQuietly("trkfactor", preset->Factor);
    ShowCaptions();
    QuickBack();
  }

  TKromaF& f_;
  TPresetMenu presets_;
  // The backdrop index chosen for each channel, an index into kBackdropNames.
  std::array<int, 3> selection_{0, 0, 0};
  unsigned latest_ = 0;
};

}  // namespace

// Opening only shows the window. Its state stays as it was left.
void RegisterQuickBackdropsWindow(TToolWindowClasses& classes) {
  classes.Add({.Name = "TKromaQBF",
               .Make = [](TKromaF& f) { return std::make_unique<TKromaQBF>(f); },
               .Open = [](TKromaF&, TToolWindow& w) { w.Show(); }});
}

// F2 opens the quick backdrops window.
void RegisterQuickBackdropsCommands(TCommandTable& t) {
  t.Add({.Id = "SetUser1Click", .Path = "&Image/&Quick/&Quick Background...", .Shortcut = "F2",
         .Run = [](TKromaF& f) { f.Windows().Open("TKromaQBF"); }});
}

}  // namespace kroma
