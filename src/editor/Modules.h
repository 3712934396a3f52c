/*
 * Declares the editor-wide tables of commands, tool steps and tool window classes, and the
 * per-module functions that fill them. Each Register function receives one of the three tables by
 * reference and adds its own entries, while the Make functions add gadgets. The three accessors
 * return const references, so code that only looks up a command, a step or a window class cannot
 * change the tables it is given. The mouse dispatch finds the current tool key's Press, Move,
 * Release and Timer steps in the step table and calls a step only when one is set.
 */
#pragma once
// The editor's modules: each adds its command rows, its tool steps and its
// tool windows.
// Adding a module means one line in Modules.cpp.
namespace kroma {

// These are only forward declarations, so a file that calls these functions must include the class
// headers itself before it can use the tables' members.
class TCommandTable;
class TToolStepRegistry;
class TToolWindowClasses;
class TGadgets;
class TKromaF;

// Every module's commands, steps and tool window classes, built on first use.
const TCommandTable& EditorCommands();
// The mouse handlers call Find with the current tool key on each phase and then test the Press,
// Move, Release or Timer member, so a tool key needs only the steps it uses.
const TToolStepRegistry& EditorToolSteps();
const TToolWindowClasses& EditorWindowClasses();

// The modules' registration functions.
void RegisterSettingsCommands(TCommandTable& commands);
void RegisterNewImageCommands(TCommandTable& commands);
void RegisterFileCommands(TCommandTable& commands);
void RegisterImportCommands(TCommandTable& commands);
void RegisterSplitSaveCommands(TCommandTable& commands);
void RegisterIconCommands(TCommandTable& commands);
// Window registrations and command registrations are separate functions, so a module with a tool
// window has one of each, as Artist and PrintPreview do.
void RegisterExportWindows(TToolWindowClasses& classes);
void RegisterBitFontsWindow(TToolWindowClasses& classes);
void RegisterBitFontsCommands(TCommandTable& commands);
void RegisterButtonMakerWindow(TToolWindowClasses& classes);
void RegisterButtonMakerCommands(TCommandTable& commands);
void RegisterUserFiltersWindow(TToolWindowClasses& classes);
void RegisterUserFiltersCommands(TCommandTable& commands);
void RegisterQuickBackdropsWindow(TToolWindowClasses& classes);
void RegisterQuickBackdropsCommands(TCommandTable& commands);
void RegisterColorPlanesWindow(TToolWindowClasses& classes);
void RegisterColorPlanesCommands(TCommandTable& commands);
void RegisterTextureWindow(TToolWindowClasses& classes);
void RegisterTextureCommands(TCommandTable& commands);
void RegisterGifOptimizerWindow(TToolWindowClasses& classes);
void RegisterGifOptimizerCommands(TCommandTable& commands);
void RegisterBumpEditorWindow(TToolWindowClasses& classes);
void RegisterBumpEditorCommands(TCommandTable& commands);
void RegisterArtistWindow(TToolWindowClasses& classes);
void RegisterArtistCommands(TCommandTable& commands);
void RegisterPrintPreviewWindow(TToolWindowClasses& classes);
void RegisterPrintPreviewCommands(TCommandTable& commands);
// This one adds the Screen1Click, ScreenTop1Click and Area1Click rows under File/Capture.
void RegisterScreenCaptureCommands(TCommandTable& commands);
void RegisterExportWindowCommands(TCommandTable& commands);
void RegisterImageSizeCommands(TCommandTable& commands);
void RegisterToolCommands(TCommandTable& commands);
void RegisterLineTools(TToolStepRegistry& steps);
void RegisterStageTools(TToolStepRegistry& steps);
void RegisterCurveTools(TToolStepRegistry& steps);
void RegisterPolyTools(TToolStepRegistry& steps);
void RegisterAreaShapes(TToolStepRegistry& steps);
void RegisterRangeCommands(TCommandTable& commands);
void RegisterRangeTools(TToolStepRegistry& steps);
void RegisterColorBrushes(TToolStepRegistry& steps);
void RegisterEffectBrushes(TToolStepRegistry& steps);
void RegisterSolidShapes(TToolStepRegistry& steps);
void RegisterTimerTools(TToolStepRegistry& steps);
void RegisterTextureBrushes(TToolStepRegistry& steps);
void RegisterPaintBrushes(TToolStepRegistry& steps);
void RegisterAirBrushWindow(TToolWindowClasses& classes);
void RegisterTextTools(TCommandTable& commands);
void RegisterPasteBrushes(TToolStepRegistry& steps);
void RegisterPatternCommands(TCommandTable& commands);
void RegisterFontsWindow(TToolWindowClasses& classes);
// The gadgets every editor starts with.
void MakeLabelGadgets(TGadgets& gadgets);
void MakeSmartShapeGadgets(TGadgets& gadgets);
void MakeShapeGadgets(TGadgets& gadgets);
void MakeImageGadgets(TGadgets& gadgets);
// Unlike the other Make functions, this one takes the whole editor rather than a TGadgets list.
void MakeButtonGadgets(TKromaF& f);
void RegisterButtonGadgetCommands(TCommandTable& commands);
void RegisterImageGadgetCommands(TCommandTable& commands);
void RegisterShapeGadgetCommands(TCommandTable& commands);
void RegisterSmartShapeCommands(TCommandTable& commands);
void RegisterZoomCommands(TCommandTable& commands);
void RegisterEffectCommands(TCommandTable& commands);
void RegisterImageTransformCommands(TCommandTable& commands);
void RegisterTransitionCommands(TCommandTable& commands);
void RegisterRangeTransformCommands(TCommandTable& commands);
void RegisterImageRemapCommands(TCommandTable& commands);
void RegisterFrameCommands(TCommandTable& commands);
void RegisterEffectsWindows(TToolWindowClasses& classes);

}  // namespace kroma
