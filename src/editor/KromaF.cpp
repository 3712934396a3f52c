/*
 * Runs the editor model's start-up and shut-down, the pattern store's load and save, change
 * reporting to the view, and the undo ring with its redo list. FormCreate reads the settings,
 * builds the tables, loads the patterns and paints the start image. FormShow then pushes that
 * image, so the first Undo returns to it. FormClose writes the patterns back only when they were
 * loaded and have changed, then writes the settings. Pixel changes reach the view through
 * FlushChanges or ImageChanged, and both drop the redo list unless Undo or Redo is replacing the
 * image (FSteppingUndo).
 */
#include "editor/KromaF.h"

#include <cmath>
#include <filesystem>
#include <numbers>

#include "core/BmpCodec.h"
#include "core/Error.h"
#include "core/IniFile.h"
#include "core/Numeric.h"
#include "editor/RecentFiles.h"
#include "editor/Desktop.h"
#include "editor/EditorView.h"
#include "editor/Modules.h"
#include "editor/PenModes.h"
#include "editor/Prompts.h"
#include "editor/gadgets/Gadget.h"
#include "editor/windows/ToolWindow.h"
#include "editor/windows/ToolWindows.h"

namespace kroma {
namespace {

// The store is one row of 32 cells of 8 x 8 pixels, so LoadPatterns expects exactly 256 x 8.
constexpr int kPatternCells = 32;
constexpr int kPatternCellSize = 8;

}  // namespace

TKromaF::TKromaF(IPrompts& prompts, IDesktop& desktop, IEditorView& view, TAppPaths paths)
    : Prompts(prompts),
      Desktop(desktop),
      View(view),
      FPaths(std::move(paths)),
      FWindows(std::make_unique<TToolWindows>(*this, EditorWindowClasses())),
      FGadgets(std::make_unique<TGadgets>()) {
  // Gadget kinds are made on FGadgets first; the button gadgets are made last, from the whole
  // editor rather than the gadget list.
  MakeLabelGadgets(*FGadgets);
  MakeShapeGadgets(*FGadgets);
  MakeSmartShapeGadgets(*FGadgets);
  MakeImageGadgets(*FGadgets);
  MakeButtonGadgets(*this);
  // From here on, every colour panel change runs gammaChange.
  gamma.Subscribe([this] { gammaChange(); });
  oxAirBrush1 = ToxAirBrush(Desktop.TickCount());
}

TKromaF::~TKromaF() = default;

void TKromaF::FormCreate() {
  FAppFolder = WithSlash(FPaths.AppFolder);
  FHelpFile = FAppFolder + "README.md";

  // Settings: a file we cannot read is reported and the defaults are used.
  FSettingsFile = SettingsFilePath(FPaths);
  // Only Error is caught here; any other exception leaves FormCreate. Fields read before a failure
  // keep what was read.
  try {
    TIniFile ini = TIniFile::Load(FSettingsFile);
    FStartPlacement = ReadWindowPlacement(ini);
    FLastFile = ini.ReadString("settings", "lastfile", "");
    FRecentFiles = ReadRecentFiles(ini);
  } catch (const Error& e) {
    Prompts.ShowMessage(std::string("The settings could not be read; Kroma starts with its defaults.\n") + e.what());
  }

  BuildTables();
  LoadPatterns();
  FPatternCell = TBitmap(kPatternCellSize, kPatternCellSize);

  FToolKey = "line";
  FRangeRect = {};

  TCanvas& canvas = Canvas();
  canvas.Font.Name = "Arial";
  canvas.Font.Size = 24;

  // The start image: white 256 x 256, pen black, brush clear.
  FImage.SetSize(256, 256);
  canvas.Brush.SetColor(clWhite);
  canvas.FillRect(FImage.BoundsRect());
  canvas.Brush.SetStyle(bsClear);
  // White on the white fill changes no visible pixel; the pen position is left at (128, 128).
  canvas.Pen.Color = clWhite;
  canvas.MoveTo(100, 100);
  canvas.LineTo(128, 128);
  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = 1;
  canvas.Pen.Style = psSolid;
  canvas.Pen.Mode = pmCopy;

  // The slots start at the image's size, so that stepping back past the
  // recorded history shows a white image without changing the image size.
  FUndoIndex = 1;
  // FUndoIndex 1 makes slot 0 the one FormShow's PushImage writes first.
  for (TBitmap& slot : FUndoSlots) slot = TBitmap(FImage.Width(), FImage.Height());

  // Panel 1 names the pen mode; SetStatus throws for a panel outside FStatus.
  SetStatus(1, PenModeText(pmCopy));
  // Resetting the canvas's changed rectangle here keeps the start fill from being reported as an
  // edit.
  ImageReplaced();
}

void TKromaF::FormShow() { PushImage(); }

void TKromaF::FormClose(const TWindowPlacement& window) {
  // An unchanged store is not rewritten, so a program folder the user
  // cannot write to costs no message at each exit.
  if (FPatternsLoaded && !SameImage(FPatterns, FPatternsAsLoaded)) SavePatterns();
  // std::exception is caught, so a failing create_directories is reported too, not only Error.
  try {
    std::filesystem::create_directories(std::filesystem::path(FSettingsFile).parent_path());
    TIniFile ini = TIniFile::Load(FSettingsFile);
    WriteWindowPlacement(ini, window);
    ini.WriteString("settings", "lastfile", FLastFile);
    WriteRecentFiles(ini, FRecentFiles);
    ini.UpdateFile();
  } catch (const std::exception& e) {
    Prompts.ShowMessage(std::string("The settings could not be saved.\n") + e.what());
  }
}

void TKromaF::LoadPatterns() {
  // The user's copy when the program's folder is read-only and one was saved.
  std::string path = DataFileToRead(FPaths, "patterns.bmp");
  FPatternsLoaded = false;
  try {
    TBitmap store;
    LoadBmpFile(path, store);
    // A wrong size is thrown into the handler below, like a file that could not be read.
    if (store.Width() != kPatternCells * kPatternCellSize || store.Height() != kPatternCellSize)
      throw Error("\"" + path + "\" is " + std::to_string(store.Width()) + " x " + std::to_string(store.Height()) +
                  " pixels; the pattern store is 256 x 8");
    store.SetPixelFormat(pf24bit);
    FPatterns = std::move(store);
    // The snapshot FormClose compares against to decide whether to save.
    FPatternsAsLoaded = FPatterns;
    FPatternsLoaded = true;
  } catch (const std::exception& e) {
    // FPatternsLoaded stays false, so FormClose never writes this fallback store over the file.
    FPatterns = TBitmap(kPatternCells * kPatternCellSize, kPatternCellSize);
    Prompts.ShowMessage(std::string("The patterns could not be loaded; they start white and will not be saved.\n") +
                        e.what());
  }
}

void TKromaF::SavePatterns() {
  try {
    SaveBmpFile(DataFileToWrite(FPaths, "patterns.bmp"), FPatterns);
    // After a successful save the snapshot matches, so an unchanged store is not saved again.
    FPatternsAsLoaded = FPatterns;
  } catch (const Error& e) {
    Prompts.ShowMessage(std::string("The patterns could not be saved.\n") + e.what());
  }
}

void TKromaF::BuildTables() {
  FTurnTable = MakeTurnTable();
  // A quarter sine from 0 to 255: i = 0 gives 0, i = 128 gives 255 * sin(0.788) ≈ 180.9, rounded
  // to 181, and i = 255 gives 255.
  for (int i = 0; i < 256; ++i) {
    double v = 255.0 * std::sin(i / 255.0 * std::numbers::pi / 2.0);
    FSineRamp[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(RoundToInt(v, "sine ramp"));
  }
}

void TKromaF::FlushChanges() {
  TCanvas& canvas = Canvas();
  // Only the part inside the image counts. The rectangle is reset before the check, so the next
  // call sees only later changes.
  TRect changed = Intersect(canvas.Changed(), FImage.BoundsRect());
  canvas.ResetChanged();
  if (!changed.IsEmpty()) {
    ForgetRedo();
    View.InvalidateImage(changed);
  }
  // Overlays are synced even when no pixel changed.
  View.SyncOverlays();
}

void TKromaF::ImageChanged(const TRect& r) {
  TRect changed = Intersect(r, FImage.BoundsRect());
  // A rectangle wholly outside the image keeps the redo list.
  if (changed.IsEmpty()) return;
  ForgetRedo();
  View.InvalidateImage(changed);
}

void TKromaF::WidenImageTo24() {
  if (FImage.PixelFormat() != pf24bit) FImage.SetPixelFormat(pf24bit);
}

void TKromaF::ImageReplaced() {
  ForgetRedo();
  // Zoom Out must not paint the picture of an earlier zoom over another image.
  FZoomSource = TBitmap();
  Canvas().ResetChanged();
  View.ImageReplaced();
}

void TKromaF::PushImage() {
  ForgetRedo();
  // The slot is written, then the index advances and wraps: with 10 slots, index 10 writes slot 9
  // and becomes 1.
  FUndoSlots[static_cast<std::size_t>(FUndoIndex - 1)].Assign(FImage);
  FUndoIndex = FUndoIndex + 1 > kUndoSlots ? 1 : FUndoIndex + 1;
}

void TKromaF::goUndoClick() {
  FRedoImages.push_back(FImage);
  // Past kUndoSlots entries the oldest redo image is dropped.
  if (FRedoImages.size() > static_cast<std::size_t>(kUndoSlots)) FRedoImages.erase(FRedoImages.begin());
  // Steps back and wraps (1 becomes 10), then restores the slot the last PushImage wrote. Nothing
  // stops stepping past the recorded history; there the slots hold FormCreate's white images.
  FUndoIndex = FUndoIndex - 1 <= 0 ? kUndoSlots : FUndoIndex - 1;
  FImage.Assign(FUndoSlots[static_cast<std::size_t>(FUndoIndex - 1)]);
  // Undo steps back through the retouching of a zoomed picture: the
  // picture it was zoomed from stays for Zoom Out.
  TBitmap zoomed = std::move(FZoomSource);
  FSteppingUndo = true;
  ImageReplaced();
  FSteppingUndo = false;
  FZoomSource = std::move(zoomed);
}

void TKromaF::goRedoClick() {
  if (FRedoImages.empty()) return;
  FImage.Assign(FRedoImages.back());
  FRedoImages.pop_back();
  // The ring stands where it stood before the Undo, so the next Undo
  // gives the same image again.
  FUndoIndex = FUndoIndex + 1 > kUndoSlots ? 1 : FUndoIndex + 1;
  TBitmap zoomed = std::move(FZoomSource);
  FSteppingUndo = true;
  ImageReplaced();
  FSteppingUndo = false;
  FZoomSource = std::move(zoomed);
}

void TKromaF::ResizeUndoSlots(int width, int height) {
  for (TBitmap& slot : FUndoSlots) slot.SetSize(width, height);
}

void TKromaF::RubberBand(int x, int y, const std::function<void(TPoint from, TPoint to)>& figure) {
  // Under pmNotXor the first call erases the previous copy and the second draws the new one. The
  // pen mode is left at pmNotXor.
  Canvas().Pen.Mode = pmNotXor;
  figure(FStartPoint, FLastPoint);
  figure(FStartPoint, {x, y});
  FLastPoint = {x, y};
}

void TKromaF::SetPenMode(TPenMode mode) {
  Canvas().Pen.Mode = mode;
  SetStatus(1, PenModeText(mode));
}

void TKromaF::SetStatus(int panel, const std::string& text) {
  if (panel < 0 || panel >= static_cast<int>(FStatus.size())) throw Error("No status panel " + std::to_string(panel));
  FStatus[static_cast<std::size_t>(panel)] = text;
  View.SetStatusText(panel, text);
}

std::string TKromaF::InputBox(const std::string& prompt, const std::string& defaultText, std::string_view caption) {
  // Prompts takes the caption first, then the prompt and the default.
  return Prompts.InputBox(std::string(caption), prompt, defaultText);
}

bool TKromaF::InputQuery(const std::string& prompt, std::string& text, std::string_view caption) {
  return Prompts.InputQuery(std::string(caption), prompt, text);
}

void TKromaF::SelectShape(std::string_view key, const std::string& commandId) {
  FToolKey = std::string(key);
  View.SetToolButton("setshape", commandId);
  // The airbrush's settings window comes with the airbrush and goes with it.
  if (key == "airbrush") {
    FWindows->Open("TToolAirBrushF");
  } else if (TToolWindow* settings = FWindows->Made("TToolAirBrushF"); settings && settings->Visible()) {
    settings->Close();
  }
}

}  // namespace kroma
