// Commands that change the settings the tools share: pen width and style,
// brush style, pen mode, copy mode, the shape options, and the few
// commands of the File and Help menus and the Undo button.
#include <array>
#include <string>

#include "core/Canvas.h"
#include "core/IniFile.h"
#include "core/Numeric.h"
#include "editor/Commands.h"
#include "editor/EditorView.h"
#include "editor/KromaF.h"
#include "editor/Modules.h"
#include "editor/PenModes.h"
#include "editor/PolyTools.h"
#include "editor/Prompts.h"
#include "editor/ShapeHelpers.h"
#include "editor/StageHints.h"
#include "editor/ToolKeys.h"

#ifndef KROMA_VERSION
// Used in the About text when the build defines no version.
#define KROMA_VERSION "unknown"
#endif

namespace kroma {
namespace {

using Check = std::function<bool(const TKromaF&)>;

// The canvas settings live on the image's canvas; reading them does not
// change the editor.
TCanvas& CanvasOf(const TKromaF& f) { return const_cast<TKromaF&>(f).Canvas(); }

// An input box answered with an integer: the number, or false when the
// text is no number.
bool AskInt(TKromaF& f, const std::string& prompt, const std::string& defaultText, int& value,
            std::string_view caption = kPromptCaption) {
  // Callers decide what false means. Most fall back to a default, while the block count and
  // SpiroGraph turns keep their old value.
  return TryStrToInt(f.InputBox(prompt, defaultText, caption), value);
}

// ---- Pen width and style ----

void AddLineWidths(TCommandTable& t) {
  // caption ends the menu path. id names the command and is what the "setwidth" tool button shows.
  struct Width {
    int pixels;
    const char* caption;
    const char* id;
  };
  constexpr std::array kWidths = {
      Width{1, "1 pixel", "N1pixel1Click"},     Width{2, "2 pixels", "N2pixels1Click"},
      Width{3, "3 pixels", "N3pixels1Click"},   Width{4, "4 pixels", "N4pixels1Click"},
      Width{5, "5 pixels", "N5pixels1Click"},   Width{10, "10 pixels", "N10pixels1Click"},
      Width{30, "30 pixels", "N30pixels1Click"},
  };
  for (const Width& w : kWidths) {
    // The lambdas outlive this function and kWidths, so each captures its own copies of the id and
    // width.
    std::string id = w.id;
    int pixels = w.pixels;
    t.Add({.Id = id,
           .Path = std::string("@linewidth/") + w.caption,
           .Run =
               [id, pixels](TKromaF& f) {
                 f.Canvas().Pen.Width = pixels;
                 // Shows this width on the toolbar's width button. The menu tick comes from
                 // Checked comparing Pen.Width.
                 f.View.SetToolButton("setwidth", id);
               },
           .Checked = [pixels](const TKromaF& f) { return CanvasOf(f).Pen.Width == pixels; }});
  }
  t.Add({.Id = "OtherSize1Click", .Path = "@linewidth/Other Size...", .Run = [](TKromaF& f) {
           int width = 0;
           bool ok = AskInt(f, "Enter new line width:", "1", width);
           // Non-numbers and widths below 1 or above the image height give 1. On a 300-high image,
           // 500 gives 1 and 40 gives 40. Unlike the fixed widths, this does not update the tool
           // button.
           f.Canvas().Pen.Width = (!ok || width < 1 || width > f.Image().Height()) ? 1 : width;
         }});

  struct Style {
    const char* caption;
    TPenStyle style;
    const char* id;
  };
  constexpr std::array kStyles = {
      Style{"Solid", psSolid, "PenSolid1Click"},
      Style{"Dash", psDash, "PenDash1Click"},
      Style{"Dot", psDot, "PenDot1Click"},
      Style{"Dash Dot", psDashDot, "PenDashDot1Click"},
      Style{"Dash Dot Dot", psDashDotDot, "PenDashDotDot1Click"},
      Style{"Clear", psClear, "PenClear1Click"},
      Style{"Inside Frame", psInsideFrame, "PenInsideFrame1Click"},
  };
  // Only the first style draws a separator, splitting the styles from the widths that share the
  // "@linewidth" menu.
  bool first = true;
  for (const Style& s : kStyles) {
    TPenStyle style = s.style;
    t.Add({.Id = s.id,
           .Path = std::string("@linewidth/") + s.caption,
           .Run = [style](TKromaF& f) { f.Canvas().Pen.Style = style; },
           .Checked = [style](const TKromaF& f) { return CanvasOf(f).Pen.Style == style; },
           .SeparatorBefore = first});
    first = false;
  }
}

// ---- Brush style, pen mode, copy mode ----

void AddBrushStyles(TCommandTable& t) {
  struct Style {
    const char* caption;
    TBrushStyle style;
    const char* id;
  };
  constexpr std::array kStyles = {
      Style{"Solid", bsSolid, "BrushSolid1Click"},         Style{"Clear", bsClear, "BrushClear1Click"},
      Style{"Horizontal", bsHorizontal, "BrushHorizontal1Click"},
      Style{"Vertical", bsVertical, "BrushVertical1Click"},
      Style{"FDiagonal", bsFDiagonal, "BrushFDiagonal1Click"},
      Style{"BDiagonal", bsBDiagonal, "BrushBDiagonal1Click"},
      Style{"Cross", bsCross, "BrushCross1Click"},         Style{"DiagCross", bsDiagCross, "BrushDiagCross1Click"},
  };
  for (const Style& s : kStyles) {
    TBrushStyle style = s.style;
    std::string id = s.id;
    t.Add({.Id = id,
           .Path = std::string("@brushstyle/") + s.caption,
           .Run =
               [style, id](TKromaF& f) {
                 // The style goes through Brush.SetStyle and is read back through Brush.Style()
                 // for the tick.
                 f.Canvas().Brush.SetStyle(style);
                 f.View.SetToolButton("setbrushstyle", id);
               },
           .Checked = [style](const TKromaF& f) { return CanvasOf(f).Brush.Style() == style; }});
  }
}

void AddPenModes(TCommandTable& t) {
  for (const TPenModeItem& item : PenModeItems()) {
    TPenMode mode = item.Mode;
    std::string id(item.Id);
    t.Add({.Id = id,
           .Path = "@penmodes/" + std::string(item.Caption),
           .Run =
               [mode, id](TKromaF& f) {
                 // The mode is set through the editor's SetPenMode, not straight on the canvas,
                 // while Checked reads Pen.Mode.
                 f.SetPenMode(mode);
                 f.View.SetToolButton("setpenmode", id);
               },
           .Checked = [mode](const TKromaF& f) { return CanvasOf(f).Pen.Mode == mode; }});
  }
}

void AddCopyModes(TCommandTable& t) {
  struct Mode {
    const char* caption;
    TCopyMode mode;
    const char* id;
  };
  constexpr std::array kModes = {
      Mode{"Copy", cmSrcCopy, "CopyModeCopy1Click"},
      Mode{"Black", cmBlackness, "CopyModeBlack1Click"},
      Mode{"Destination Invert", cmDstInvert, "CopyModeDstInvert1Click"},
      Mode{"Merge Copy", cmMergeCopy, "CopyModeMergeCopy1Click"},
      Mode{"Merge Paint", cmMergePaint, "CopyModeMergePaint1Click"},
      Mode{"Not Source Copy", cmNotSrcCopy, "CopyModeNotSrcCopy1Click"},
      Mode{"Not Source Erase", cmNotSrcErase, "CopyModeNotSrcErase1Click"},
      Mode{"Source And", cmSrcAnd, "CopyModeSrcAnd1Click"},
      Mode{"Source Erase", cmSrcErase, "CopyModeSrcErase1Click"},
      Mode{"Source Invert", cmSrcInvert, "CopyModeSrcInvert1Click"},
      Mode{"Source Paint", cmSrcPaint, "CopyModeSrcPaint1Click"},
      Mode{"White", cmWhiteness, "CopyModeWhite1Click"},
  };
  // As with pen styles, only the first item gets a separator.
  bool first = true;
  for (const Mode& m : kModes) {
    TCopyMode mode = m.mode;
    t.Add({.Id = m.id,
           .Path = std::string("@copymodes/") + m.caption,
           .Run = [mode](TKromaF& f) { f.Canvas().CopyMode = mode; },
           .Checked = [mode](const TKromaF& f) { return CanvasOf(f).CopyMode == mode; },
           .SeparatorBefore = first});
    first = false;
  }
}

// ---- Shape options ----

void AddShapeOptions(TCommandTable& t) {
  t.Add({.Id = "LineTolerance1Click", .Path = "&Options/Line &Tolerance...", .Run = [](TKromaF& f) {
           int v = 0;
           bool ok = AskInt(f, "Enter Straight Line Tolerance (5..50)", "5", v);
           // Non-numbers and values outside kMinLineTolerance..kMaxLineTolerance reset the
           // tolerance to 5.
           f.FLineTolerance = (ok && v >= kMinLineTolerance && v <= kMaxLineTolerance) ? v : 5;
         }});
  t.Add({.Id = "Polygon1Click",
         .Path = "&Options/&Polygon",
         .Run = [](TKromaF& f) { f.FPolygonChecked = !f.FPolygonChecked; },
         .Checked = [](const TKromaF& f) { return f.FPolygonChecked; }});
  t.Add({.Id = "Rounding1Click", .Path = "&Options/&Rounding...", .Run = [](TKromaF& f) {
           int v = 0;
           // Any integer is taken, negatives included; a non-number gives 10.
           f.FRounding = AskInt(f, "Enter Rounding", "10", v) ? v : 10;
         }});
  t.Add({.Id = "Blocks2Click", .Path = "&Options/&Blocks/&Blocks...", .Run = [](TKromaF& f) {
           int v = 0;
           // The box offers the current count. A bad or out-of-range answer leaves it unchanged,
           // so this command only ever sets 2..50.
           if (AskInt(f, "Number of blocks (2..50):", std::to_string(f.FBlockCount), v) && v >= 2 && v <= 50)
             f.FBlockCount = v;
         }});
  t.Add({.Id = "BlockPen1Click", .Path = "&Options/&Blocks/Block&Pen", .Run = [](TKromaF& f) {
           // The pen width becomes the image width split by the block count. For example, 400
           // pixels and 8 blocks give 50.
           f.Canvas().Pen.Width = Div(f.Image().Width(), f.FBlockCount);
         }});
  t.Add({.Id = "Shapes1Click", .Path = "&Options/&Shapes...", .Run = [](TKromaF& f) {
           int v = 0;
           bool ok = AskInt(f, "Number of Shapes(1..25)", "1", v);
           // Non-numbers and counts outside kMinShapeCount..kMaxShapeCount give 1.
           f.FShapeCount = (ok && v >= kMinShapeCount && v <= kMaxShapeCount) ? v : 1;
         }});

  // Right and Left store 1 and -1 in the same field, so exactly one of them is ticked whenever it
  // holds either value.
  t.Add({.Id = "SpiralRight1Click",
         .Path = "&Options/Spi&rals/&Right",
         .Run = [](TKromaF& f) { f.FSpiralDirection = 1; },
         .Checked = [](const TKromaF& f) { return f.FSpiralDirection == 1; }});
  t.Add({.Id = "SpiralLeft1Click",
         .Path = "&Options/Spi&rals/&Left",
         .Run = [](TKromaF& f) { f.FSpiralDirection = -1; },
         .Checked = [](const TKromaF& f) { return f.FSpiralDirection == -1; }});
  // Turns 1 to 3 get fixed items, and the first is set off by a separator from the direction
  // items.
  for (int turns = 1; turns <= 3; ++turns) {
    std::string n = std::to_string(turns);
    t.Add({.Id = "Spirals" + n + "Click",
           .Path = "&Options/Spi&rals/&" + n,
           .Run = [turns](TKromaF& f) { f.FSpiralTurns = turns; },
           .Checked = [turns](const TKromaF& f) { return f.FSpiralTurns == turns; },
           .SeparatorBefore = turns == 1});
  }
  t.Add({.Id = "SpiralsOther1Click", .Path = "&Options/Spi&rals/&Other...", .Run = [](TKromaF& f) {
           int v = 0;
           bool ok = AskInt(f, "Spirals (3..50)", "3", v);
           // Non-numbers and values outside kMinSpiralTurns..kMaxSpiralTurns give 3.
           f.FSpiralTurns = (ok && v >= kMinSpiralTurns && v <= kMaxSpiralTurns) ? v : 3;
         }});

  struct Factor {
    const char* caption;
    double value;
    const char* id;
  };
  constexpr std::array kFactors = {
      Factor{"0.99", 0.99, "SpiralFactor099Click"},
      Factor{"0.97", 0.97, "SpiralFactor097Click"},
      Factor{"0.95", 0.95, "SpiralFactor095Click"},
  };
  // Run stores the same double literal that Checked compares against, so exact equality ticks
  // these items. A factor typed through Other is ticked only if it equals one of them.
  for (const Factor& k : kFactors) {
    double value = k.value;
    t.Add({.Id = k.id,
           .Path = std::string("&Options/Spiral&factor/") + k.caption,
           .Run = [value](TKromaF& f) { f.FSpiralFactor = value; },
           .Checked = [value](const TKromaF& f) { return f.FSpiralFactor == value; }});
  }
  t.Add({.Id = "SpiralFactorOther1Click", .Path = "&Options/Spiral&factor/&Other...", .Run = [](TKromaF& f) {
           double v = 0;
           bool ok = TryStrToFloat(f.InputBox("Spiral factor (0.1..0.99)", "0.99"), v);
           // 1.0 itself is excluded by the strict bound. Non-numbers and out-of-range values fall
           // back to kDefaultSpiralFactor.
           f.FSpiralFactor = (ok && v >= kMinSpiralFactor && v < 1.0) ? v : kDefaultSpiralFactor;
         }});

  // One item per star count from kMinStarPoints to kMaxStarPoints, both included.
  for (int points = kMinStarPoints; points <= kMaxStarPoints; ++points) {
    std::string n = std::to_string(points);
    t.Add({.Id = "StarPoints" + n + "Click",
           .Path = "&Options/Star&points/" + n,
           .Run = [points](TKromaF& f) { f.FStarPoints = points; },
           .Checked = [points](const TKromaF& f) { return f.FStarPoints == points; }});
  }

  t.Add({.Id = "SpiroTurns1Click", .Path = "&Options/Spiro&Graph/&Turns...", .Run = [](TKromaF& f) {
           int v = 0;
           // A non-number leaves the turns unchanged, while a number outside
           // kMinSpiroTurns..kMaxSpiroTurns sets 20. This box has its own caption.
           if (!AskInt(f, "Enter Turns (1-100):", std::to_string(f.FSpiroTurns), v, "Kroma SpiroGraph")) return;
           f.FSpiroTurns = (v >= kMinSpiroTurns && v <= kMaxSpiroTurns) ? v : 20;
         }});
}

// ---- File, Help, Undo ----

void AddProgramCommands(TCommandTable& t) {
  // Only asks the view to close; the editor state is not touched here.
  t.Add({.Id = "Exit1Click", .Path = "&File/E&xit", .Run = [](TKromaF& f) { f.View.RequestClose(); }});
  t.Add({.Id = "Contents1Click", .Path = "&Help/&Contents", .Shortcut = "F1", .Run = [](TKromaF& f) {
           f.View.ShowHelp(f.FHelpFile, "Kroma");
         }});
  t.Add({.Id = "Script1Click", .Path = "&View/&Script", .Shortcut = "F9", .Run = [](TKromaF& f) {
           f.View.ShowScriptWindow();
         }});
  t.Add({.Id = "About1Click", .Path = "&Help/&About", .Run = [](TKromaF& f) {
           // KROMA_VERSION is a string literal, joined at compile time with the literals around
           // it.
           f.Prompts.ShowMessage(std::string(kAppTitle) + "\nVersion " KROMA_VERSION
                                                          "\n\nA paint program for 24-bit raster images.");
         }});
  t.Add({.Id = "goUndoClick", .Path = "@toolbar/Undo", .Shortcut = "Ctrl+Z", .Run = [](TKromaF& f) {
           // Undo ends a multi-click figure in progress: the rubber band its
           // next stage would remove is gone with the undone image.
           DropPolyFigure(f);
           // Restarting the current tool at its first stage makes the next click begin a new
           // figure on the restored image.
           EnterStage(f, std::string(FirstStageKey(f.FToolKey)));
           // The figure is dropped and the stage reset before the image is undone.
           f.goUndoClick();
         }});
  // Enabled greys the command out while there is nothing to redo.
  t.Add({.Id = "goRedoClick",
         .Path = "@toolbar/Redo",
         .Shortcut = "Ctrl+Shift+Z",
         .OtherShortcut = "Ctrl+Y",
         .Run =
             [](TKromaF& f) {
               // CanRedo is checked before anything is dropped, so Ctrl+Y with nothing to redo
               // leaves a figure in progress intact.
               if (!f.CanRedo()) return;
               DropPolyFigure(f);
               EnterStage(f, std::string(FirstStageKey(f.FToolKey)));
               f.goRedoClick();
             },
         .Enabled = [](const TKromaF& f) { return f.CanRedo(); }});
}

}  // namespace

// Adds the command groups to the table in this order.
void RegisterSettingsCommands(TCommandTable& commands) {
  AddLineWidths(commands);
  AddBrushStyles(commands);
  AddPenModes(commands);
  AddCopyModes(commands);
  AddShapeOptions(commands);
  AddProgramCommands(commands);
}

}  // namespace kroma
