// The GIF Optimizer "TKromaReduceF" (Image > Quick > Quick GIF..., F6): a
// copy of the image reduced to at most 256 colours with the chosen palette
// and dithering, shown beside the source with the size its GIF file takes,
// and saved as a GIF. Convert makes the choices the program's GIF
// reduction settings for the rest of the run.
#include <atomic>
#include <memory>
#include <string>

#include "core/Bitmap.h"
#include "core/FileIO.h"
#include "editor/BackgroundWork.h"
#include "editor/Commands.h"
#include "editor/Desktop.h"
#include "editor/KromaF.h"
#include "editor/Modules.h"
#include "editor/Prompts.h"
#include "editor/windows/ToolWindow.h"
#include "editor/windows/ToolWindows.h"
#include "files/GifCodec.h"
#include "files/GifReduction.h"

namespace kroma {
namespace {

// Pairs a palette menu caption with its mode. MenuSettings finds the mode by comparing the chosen
// top-level node's caption with these captions, so a caption changed here must stay unique.
struct TPaletteItem {
  const char* caption;
  TGifPaletteMode mode;
};
const TPaletteItem kPalettes[] = {
    {"None", TGifPaletteMode::None},
    {"Windows system (20 colors)", TGifPaletteMode::Windows20},
    {"Windows halftone (256 colors)", TGifPaletteMode::Windows256},
    {"Windows grayscale (4 colors)", TGifPaletteMode::WindowsGray},
    {"Monochrome (black/white)", TGifPaletteMode::Monochrome},
    {"Grayscale (256 shades)", TGifPaletteMode::GrayScale},
    {"Netscape (216 colors)", TGifPaletteMode::Netscape},
    {"Optimized (256 colors)", TGifPaletteMode::Optimized},
    {"Optimized Windows (256 colors)", TGifPaletteMode::OptimizedWindows},
};
// Index of the "Optimized" entry in kPalettes: None is 0 and Netscape is 6.
constexpr int kOptimized = 7;
// The sizes offered under "Optimized". MenuPaletteClick turns entry i into 3 + i bits, so "8
// colors" gives 3 bits and "256 colors" gives 8 (2^8).
const char* const kBits[] = {"8 colors", "16 colors", "32 colors", "64 colors", "128 colors", "256 colors"};
struct TDitherItem {
  const char* caption;
  TGifDither dither;
};
// The dithering menu's nodes are pushed in this order with no children, so MenuDithering's
// Selected index indexes this table directly.
const TDitherItem kDithers[] = {
    {"Floyd Steinberg", TGifDither::FloydSteinberg}, {"Nearest color", TGifDither::NearestColor},
    {"Stucki", TGifDither::Stucki},                  {"Burkes", TGifDither::Burkes},
    {"Sierra", TGifDither::Sierra},                  {"JaJuNi", TGifDither::JarvisJudiceNinke},
    {"SteveArche", TGifDither::StevensonArce},
};

class TKromaReduceF : public TToolWindow {
 public:
  // Add throws on a second control with the same name. Each name below must stay unique, because
  // the handlers look controls up by these names.
  explicit TKromaReduceF(TKromaF& f) : TToolWindow("TKromaReduceF", "GIF Optimizer"), f_(f) {
    Add({.Name = "ImageBitmap", .Kind = TControlKind::Picture});
    Add({.Name = "ImageGIF", .Kind = TControlKind::Picture});
    // The palette menu: the optimised palette's sizes are its sub-items.
    TToolControl palette{.Name = "MenuPalette", .Kind = TControlKind::Tree, .Caption = "Palette"};
    for (const TPaletteItem& p : kPalettes) {
      palette.Nodes.push_back({.Caption = p.caption});
      if (p.mode == TGifPaletteMode::Optimized) {
        // Index of the "Optimized" node just pushed. Its six size nodes take indices 8 to 13 and
        // point back to it, and "Optimized Windows" follows at 14.
        const int parent = static_cast<int>(palette.Nodes.size()) - 1;
        for (const char* bits : kBits) palette.Nodes.push_back({.Caption = bits, .Parent = parent});
      }
    }
    // The last node is "Optimized Windows", because it is the last palette and has no size
    // children. With the current tables that is node 14.
    palette.Selected = static_cast<int>(palette.Nodes.size()) - 1;  // Optimized Windows
    palette.OnChange = [this] { MenuPaletteClick(); };
    Add(std::move(palette));
    TToolControl dithering{.Name = "MenuDithering", .Kind = TControlKind::Tree, .Caption = "Dithering"};
    for (const TDitherItem& d : kDithers) dithering.Nodes.push_back({.Caption = d.caption});
    dithering.Selected = 0;
    Add(std::move(dithering));
    Add({.Name = "ckTransparent", .Kind = TControlKind::CheckBox, .Caption = "Transparent"});
    Add(ButtonControl("ButtonConvert", "Convert")).OnClick = [this] { ButtonConvertClick(); };
    Add({.Name = "sizecap", .Kind = TControlKind::Label, .Text = "size="});
    Add(ButtonControl("btnsave", "GIFSave")).OnClick = [this] { btnsaveClick(); };
    Add({.Name = "ProgressBar", .Kind = TControlKind::Label, .Text = "0%"});
    // Sets whatever flag cancel_ holds now. ButtonConvertClick gives each conversion a fresh flag,
    // so Cancel only reaches the latest one.
    Add(ButtonControl("btnCancel", "Cancel")).OnClick = [this] { cancel_->store(true); };
  }

  // Quick GIF: the image becomes the source; the window shows.
  void FormShow() {
    // Each Quick GIF puts the current image into the source picture, which Convert and GIFSave
    // both read.
    SetPicture("ImageBitmap", f_.Image());
    Show();
  }

 private:
  // The choices as the menus show them.
  TGifReduction MenuSettings() const {
    // Starts from the program's current GIF settings, so any field the menus do not cover keeps
    // its value.
    TGifReduction r = GifReductionSettings();
    const TToolControl& palette = Control("MenuPalette");
    const int node = palette.Selected;
    if (node >= 0) {
      const TTreeNode& chosen = palette.Nodes[static_cast<std::size_t>(node)];
      // For a size node the palette is its parent. Choosing "64 colors" therefore reads the
      // caption "Optimized (256 colors)" and selects the Optimized mode.
      const int top = chosen.Parent >= 0 ? chosen.Parent : node;
      const std::string caption = palette.Nodes[static_cast<std::size_t>(top)].Caption;
      // If no caption matches, r.palette keeps the value from the program's settings.
      for (const TPaletteItem& p : kPalettes)
        if (caption == p.caption) r.palette = p.mode;
    }
    // bits_ changes only when a size node is clicked. Until then it stays at 8.
    r.reductionBits = bits_;
    const int dither = Control("MenuDithering").Selected;
    if (dither >= 0) r.dither = kDithers[dither].dither;
    return r;
  }

  // A size under "Optimized" sets the bits at once and chooses that palette.
  void MenuPaletteClick() {
    const TToolControl& palette = Control("MenuPalette");
    const int node = palette.Selected;
    // Only size nodes have a parent. Top-level palette picks leave bits_ alone and are read later
    // by MenuSettings.
    if (node < 0 || palette.Nodes[static_cast<std::size_t>(node)].Parent < 0) return;
    const std::string caption = palette.Nodes[static_cast<std::size_t>(node)].Caption;
    // Maps the size caption to bits. For example, "32 colors" is kBits[2], which gives bits_ = 5.
    for (int i = 0; i < 6; ++i)
      if (caption == kBits[i]) bits_ = 3 + i;
  }

  void ButtonConvertClick() {
    const TBitmap& source = Picture("ImageBitmap");
    if (source.Empty()) {
      f_.Prompts.ShowMessage("No bitmap to convert!");
      return;
    }
    // Convert stays disabled until the completion callback runs, so this button can start only one
    // conversion at a time.
    SetEnabled("ButtonConvert", false);
    SetPicture("ImageGIF", TBitmap());
    const TGifReduction settings = MenuSettings();
    // The menu choices become the program-wide GIF settings. converted_ then makes GIFSave use
    // those stored settings instead of the menus.
    SetGifReductionSettings(settings);
    converted_ = true;
    // The worker gets its own copy of the source. Its result is written back into the same shared
    // bitmap for the completion callback to show.
    auto picture = std::make_shared<TBitmap>(source);
    auto size = std::make_shared<std::size_t>(0);
    // progress->Cancel is a raw pointer into this flag. The worker lambda captures the flag as
    // `keep`, so the flag outlives a later Convert that replaces cancel_.
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    IBackgroundWork& work = f_.Desktop.Background();
    auto progress = std::make_shared<TReductionProgress>();
    progress->Cancel = cancel_.get();
    // Called from the reduction. The caption change is handed to work.Report rather than made
    // here.
    progress->Report = [this, &work](int percent) {
      work.Report([this, percent] { SetCaption("ProgressBar", std::to_string(percent) + "%"); });
    };
    work.Post(
        [picture, size, settings, progress, keep = cancel_] {
          *picture = ReduceColors(*picture, settings, progress.get());
          *size = WriteGif(*picture).size();
        },
        [this, picture, size](std::exception_ptr error) {
          // Convert is re-enabled and the progress reset before any error is rethrown, so a failed
          // reduction does not leave the button disabled.
          SetEnabled("ButtonConvert", true);
          SetCaption("ProgressBar", "0%");
          if (error) std::rethrow_exception(error);
          // The size shown is the byte length of the encoded GIF, not of the bitmap.
          SetCaption("sizecap", "Size= " + std::to_string(*size) + " bytes");
          SetPicture("ImageGIF", std::move(*picture));
        });
  }

  // A fresh reduction of the source with the program's settings (those the
  // menus show before the first Convert), the bottom-left pixel's entry
  // transparent when asked.
  void btnsaveClick() {
    const TBitmap& source = Picture("ImageBitmap");
    if (source.Empty()) {
      f_.Prompts.ShowMessage("No bitmap to convert!");
      return;
    }
    TFileChoice choice;
    choice.Title = "GIFSave";
    choice.Filters = {{"GIF Files", "*.gif"}};
    choice.DefaultExt = "gif";
    std::string path;
    if (!f_.Prompts.ChooseSaveFile(choice, path)) return;
    // GIFSave reduces the source again, without progress or cancel. Before the first Convert it
    // uses the menus' choices without storing them.
    const TBitmap frame = ReduceColors(source, converted_ ? GifReductionSettings() : MenuSettings());
    int transparent = -1;
    if (Control("ckTransparent").Checked) {
      // One palette index per pixel of the bottom row. row[0] is the bottom-left pixel's index and
      // becomes the transparent entry.
      std::vector<std::uint8_t> row(static_cast<std::size_t>(frame.Width()));
      RowIndices(frame, frame.Height() - 1, row.data());
      transparent = row[0];
    }
    // A transparent value of -1 writes the GIF with no transparent entry.
    WriteFileAtomic(path, WriteGif(frame, transparent));
  }

  TKromaF& f_;
  // 8 bits means 256 colours, the same as the largest size entry.
  int bits_ = 8;
  bool converted_ = false;
  // Created up front so that Cancel pressed before any Convert has a flag to set.
  std::shared_ptr<std::atomic<bool>> cancel_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace

// Make builds the window. Open runs FormShow each time the command opens it.
void RegisterGifOptimizerWindow(TToolWindowClasses& classes) {
  classes.Add({.Name = "TKromaReduceF",
               .Make = [](TKromaF& f) { return std::make_unique<TKromaReduceF>(f); },
               .Open = [](TKromaF&, TToolWindow& w) { static_cast<TKromaReduceF&>(w).FormShow(); }});
}

// F6 opens, or reopens, the GIF Optimizer through the window registry.
void RegisterGifOptimizerCommands(TCommandTable& t) {
  t.Add({.Id = "QuickGIF1Click", .Path = "&Image/&Quick/Quick GIF...", .Shortcut = "F6",
         .Run = [](TKromaF& f) { f.Windows().Open("TKromaReduceF"); }});
}

}  // namespace kroma
