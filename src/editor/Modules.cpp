/*
 * Builds the editor's command table, tool step registry and tool window classes once, from every
 * module's registration functions, and hands out read-only references to them. Each accessor goes
 * through one function-local static, so the first call of any of them runs all the registrations.
 * The TKromaF constructor calls EditorWindowClasses, so making the first editor builds everything.
 * Registration order is kept as written, which also fixes which command rows precede the
 * keep-pixel-format mark.
 */
#include "editor/Modules.h"

#include "editor/Commands.h"
#include "editor/ToolSteps.h"
#include "editor/windows/ToolWindows.h"

namespace kroma {

// Holds the three registries as one object, so they are built together.
struct TEditorModules {
  TCommandTable Commands;
  TToolStepRegistry Steps;
  TToolWindowClasses Windows;

  TEditorModules() {
    RegisterToolCommands(Commands);
    RegisterNewImageCommands(Commands);  // New and New Banner head the File menu
    RegisterFileCommands(Commands);
    RegisterSplitSaveCommands(Commands);
    RegisterSettingsCommands(Commands);
    // Choosing tools and settings, opening, saving and undoing work on no
    // pixels: these rows keep a palette image's format.
    Commands.MarkAllKeepPixelFormat();
    RegisterImportCommands(Commands);
    RegisterLineTools(Steps);
    RegisterStageTools(Steps);
    RegisterCurveTools(Steps);
    RegisterPolyTools(Steps);
    RegisterAreaShapes(Steps);
    RegisterSolidShapes(Steps);
    RegisterTimerTools(Steps);
    RegisterTextureBrushes(Steps);
    RegisterPaintBrushes(Steps);
    RegisterPasteBrushes(Steps);
    RegisterImageSizeCommands(Commands);
    RegisterRangeCommands(Commands);
    RegisterRangeTools(Steps);
    RegisterColorBrushes(Steps);
    RegisterEffectBrushes(Steps);
    RegisterZoomCommands(Commands);
    RegisterTextTools(Commands);
    RegisterShapeGadgetCommands(Commands);
    RegisterSmartShapeCommands(Commands);
    RegisterPatternCommands(Commands);
    RegisterEffectCommands(Commands);
    RegisterImageTransformCommands(Commands);
    RegisterTransitionCommands(Commands);
    RegisterRangeTransformCommands(Commands);
    RegisterImageRemapCommands(Commands);
    RegisterIconCommands(Commands);
    RegisterExportWindowCommands(Commands);
    RegisterFrameCommands(Commands);
    RegisterBitFontsCommands(Commands);
    RegisterUserFiltersCommands(Commands);
    RegisterQuickBackdropsCommands(Commands);
    RegisterColorPlanesCommands(Commands);
    RegisterTextureCommands(Commands);
    RegisterGifOptimizerCommands(Commands);
    RegisterBumpEditorCommands(Commands);
    RegisterArtistCommands(Commands);
    RegisterPrintPreviewCommands(Commands);
    RegisterScreenCaptureCommands(Commands);
    RegisterButtonMakerCommands(Commands);
    RegisterImageGadgetCommands(Commands);
    RegisterButtonGadgetCommands(Commands);
    RegisterEffectsWindows(Windows);
    RegisterAirBrushWindow(Windows);
    RegisterFontsWindow(Windows);
    RegisterExportWindows(Windows);
    RegisterBitFontsWindow(Windows);
    RegisterButtonMakerWindow(Windows);
    RegisterUserFiltersWindow(Windows);
    RegisterQuickBackdropsWindow(Windows);
    RegisterColorPlanesWindow(Windows);
    RegisterTextureWindow(Windows);
    RegisterGifOptimizerWindow(Windows);
    RegisterBumpEditorWindow(Windows);
    RegisterArtistWindow(Windows);
    RegisterPrintPreviewWindow(Windows);
  }
};

namespace {

const TEditorModules& Modules() {
  // C++ initialises this static exactly once, even with concurrent first calls, and it lives until
  // the program exits. This is why the returned references never dangle.
  static const TEditorModules modules;
  return modules;
}

}  // namespace

const TCommandTable& EditorCommands() { return Modules().Commands; }
const TToolStepRegistry& EditorToolSteps() { return Modules().Steps; }
const TToolWindowClasses& EditorWindowClasses() { return Modules().Windows; }

}  // namespace kroma
