// The user filters window "TKromaFLF" (Image > Quick > Quick Filter...):
// a row function chosen per channel, or a 5 x 5 matrix the user types,
// applied to a copy of the image and shown in the preview window, with
// matrices kept by name in "KromaFL.txt".
#include <algorithm>
#include <memory>
#include <string>

#include "core/Bitmap.h"
#include "core/Error.h"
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
#include "effects/UserFilters.h"

namespace kroma {
namespace {

// The three channel radio buttons, held as check boxes; the index 0, 1, 2 is also the index into
// selection_ and kChannelCaptions.
constexpr const char* kChannels[] = {"redradio", "greenradio", "blueradio"};
constexpr const char* kChannelCaptions[] = {"Red", "Green", "Blue"};
constexpr const char* kBadMatrix = "invalid integer in UserMatrix";

// Keeps one chosen filter per channel in selection_: picking a list node stores it for the checked
// channel and runs the filter, while the matrix grid and presets feed the user matrix filter.
class TKromaFLF : public TToolWindow {
 public:
  explicit TKromaFLF(TKromaF& f) : TToolWindow("TKromaFLF", "Filters"), f_(f), presets_(*this, f.Prompts, TPresetList(f.FPaths, "KromaFL.txt"), "FilterPresets", "Kroma User Filter", "Enter Filter Name:") {
    StayOnTop = true;
    TToolControl list{.Name = "QFList", .Kind = TControlKind::Tree, .Caption = "Filters"};
    for (std::string_view name : kUserFilterNames) list.Nodes.push_back({.Caption = std::string(name)});
    // Node 7 starts selected, matching selection_'s starting {7, 7, 7}, so the list and the
    // captions agree before any click.
    list.Selected = 7;
    list.OnChange = [this] { QFListClick(); };
    Add(std::move(list));
    for (int c = 0; c < 3; ++c) {
      // Only red starts checked, so Channel() gives 0.
      TToolControl radio{.Name = kChannels[c], .Kind = TControlKind::CheckBox, .Checked = c == 0};
      radio.OnChange = [this, c] { RadioClick(c); };
      Add(std::move(radio));
    }
    // The range 16 .. 255 keeps the position within the uint8_t Factor it is cast to; moving the
    // bar runs the filter again.
    Add(RangeControl(TControlKind::ScrollBar, "trkred", "Factor", 16, 255, 16)).OnChange = [this] { goFilterClick(); };
    Control("trkred").Horizontal = false;
    TToolControl matrix{.Name = "matrix", .Kind = TControlKind::Grid, .Cells = std::vector<std::string>(25, "1"),
                        .Columns = 5};
    Add(std::move(matrix));
    Add(ButtonControl("goFilter", "Filter")).OnClick = [this] { goFilterClick(); };
    Add(ButtonControl("btnshow", "Show")).OnClick = [this] { btnshowClick(); };
    TToolControl presets{.Name = "FilterPresets", .Kind = TControlKind::Tree, .Caption = "Presets"};
    presets.OnChange = [this] { FilterPresetsClick(); };
    Add(std::move(presets));
    Add({.Name = "Add1", .Kind = TControlKind::MenuItem, .Caption = "&Add"}).OnClick = [this] { Add1Click(); };
    Add({.Name = "Delete1", .Kind = TControlKind::MenuItem, .Caption = "&Delete"}).OnClick = [this] { Delete1Click(); };
    Add({.Name = "Update1", .Kind = TControlKind::MenuItem, .Caption = "&Update"}).OnClick = [this] { Update1Click(); };
    // Load comes after the "FilterPresets" tree named to presets_ in the initializer has been
    // added.
    presets_.Load();
    ShowCaptions();
  }

  void goFilterClick() {
    // The matrix is parsed even when a row filter is chosen, so a bad cell stops every run with
    // the message.
    const std::optional<TKernel5x5> cells = ParseUserMatrix(MatrixText());
    if (!cells) {
      f_.Prompts.ShowMessage(kBadMatrix);
      return;
    }
    const TKernel5x5 matrix = *cells;
    TUserFilterArgs args;
    args.Selection = selection_;
    args.Factor = static_cast<std::uint8_t>(Control("trkred").Position);
    args.TraceByte = f_.FTraceColorByte;
    const bool userMatrix = Control("QFList").Selected == kUserMatrixFilter;
    // The whole image is the range the filter reads.
    f_.FRangeRect = f_.Image().BoundsRect();
    // The run works on a shared copy of the image, so background work never touches the editor's
    // image and the callback can take the result.
    auto picture = std::make_shared<TBitmap>(f_.Image());
    const auto run = [picture, args, matrix, userMatrix] {
      picture->SetPixelFormat(pf24bit);
      if (userMatrix)
        ApplyUserMatrix(*picture, matrix);
      else
        ApplyRowFilters(*picture, args);
    };
    // Each run takes a new number; only the callback whose number is still the newest shows its
    // result.
    const unsigned number = ++latest_;
    // Drip draws from the program's one generator, which lives on this thread.
    const bool drip = !userMatrix && std::find(args.Selection.begin(), args.Selection.end(), 15) != args.Selection.end();
    if (drip) {
      // Waits for posted work before running here; latest_ was already raised, so older callbacks
      // return without showing anything.
      f_.Desktop.Background().Wait();
      run();
      static_cast<TQuickPreviewF&>(f_.Windows().Get("TQuickPreviewF")).ShowPreview(std::move(*picture));
      return;
    }
    f_.Desktop.Background().Post(
        run,
        [this, picture, number](std::exception_ptr error) {
          if (number != latest_) return;  // a newer run is on its way
          // Errors of stale runs are dropped with them; only the newest run's error is rethrown.
          if (error) std::rethrow_exception(error);
          static_cast<TQuickPreviewF&>(f_.Windows().Get("TQuickPreviewF")).ShowPreview(std::move(*picture));
        });
  }

 private:
  int Channel() const {
    for (int c = 0; c < 3; ++c)
      if (Control(kChannels[c]).Checked) return c;
    // With no box checked, red is assumed.
    return 0;
  }

  void ShowCaptions() {
    // Example: channel 0 with selection 7 gets the caption "Red: " followed by
    // kUserFilterNames[7].
    for (int c = 0; c < 3; ++c)
      SetCaption(kChannels[c], std::string(kChannelCaptions[c]) + ": " +
                                   std::string(kUserFilterNames[static_cast<std::size_t>(selection_[c])]));
  }

  // The radio buttons: the one clicked is chosen and the list shows its filter.
  void RadioClick(int c) {
    // Runs after the box changed; an unchecked box means the user cleared the chosen one, so it is
    // checked again and nothing else happens.
    if (!Control(kChannels[c]).Checked) {  // a chosen radio button stays chosen
      SetCheckedQuietly(c);
      return;
    }
    SetCheckedQuietly(c);
    TToolControl& list = Control("QFList");
    list.Selected = selection_[static_cast<std::size_t>(c)];
    // ShowAgain instead of Set, so QFListClick does not run and picking a channel runs no filter.
    ShowAgain("QFList");
  }

  void SetCheckedQuietly(int chosen) {
    for (int c = 0; c < 3; ++c) {
      // Fields are set directly so RadioClick is not entered again for the other boxes.
      Control(kChannels[c]).Checked = c == chosen;
      ShowAgain(kChannels[c]);
    }
  }

  void QFListClick() {
    const int k = Control("QFList").Selected;
    if (k < 0) return;
    // The picked node becomes the filter of whichever channel is checked.
    selection_[static_cast<std::size_t>(Channel())] = k;
    ShowCaptions();
    goFilterClick();
  }

  // Set on a tree always runs its handler, so this stores the matrix filter for the checked
  // channel and runs it, even when that node is already selected.
  void btnshowClick() { Set("QFList", Variant(std::string("UserMatrix"))); }

  // A grid's Get joins its cells with commas, the same text ParseUserMatrix reads and the presets
  // store.
  std::string MatrixText() const { return Get("matrix").ToString(); }

  void Add1Click() { presets_.Add(MatrixText()); }
  void Delete1Click() { presets_.Delete(); }
  void Update1Click() { presets_.Update(MatrixText()); }

  // A preset of 25 whole numbers fills the matrix and runs it; any other
  // line changes nothing.
  void FilterPresetsClick() {
    const int i = presets_.Selected();
    if (i < 0) return;
    const std::optional<TKernel5x5> matrix = ParseUserMatrix(presets_.List().Values(i));
    if (!matrix) {
      f_.Prompts.ShowMessage("Error in Presets");
      return;
    }
    std::vector<std::string> cells;
    // The cells are written back from the parsed numbers, not from the preset's text.
    for (int v : *matrix) cells.push_back(std::to_string(v));
    Control("matrix").Cells = std::move(cells);
    ShowAgain("matrix");
    // Selecting the matrix node runs the freshly filled matrix through QFListClick.
    Set("QFList", Variant(std::string("UserMatrix")));
  }

  TKromaF& f_;
  TPresetMenu presets_;
  std::array<int, 3> selection_{7, 7, 7};
  // The number of the newest run; goFilterClick's callbacks compare against it.
  unsigned latest_ = 0;
};

}  // namespace

void RegisterUserFiltersWindow(TToolWindowClasses& classes) {
  // Opening only shows the window; Windows().Open has made it through Get first.
  classes.Add({.Name = "TKromaFLF",
               .Make = [](TKromaF& f) { return std::make_unique<TKromaFLF>(f); },
               .Open = [](TKromaF&, TToolWindow& w) { w.Show(); }});
}

void RegisterUserFiltersCommands(TCommandTable& t) {
  // F4 makes the window on first use and shows it.
  t.Add({.Id = "Filter2Click", .Path = "&Image/&Quick/Quick &Filter...", .Shortcut = "F4",
         .Run = [](TKromaF& f) { f.Windows().Open("TKromaFLF"); }});
}

}  // namespace kroma
