// The many-shape and gradient-text gadgets of the main window, their
// Gadgets menu items and their popup menus shapepop and Gradpop, which set
// the gadget's properties by name, ask for colours, fonts and numbers, and
// paint the gadget (a gradient text also with a lit copy beside it).
#include <algorithm>
#include <memory>
#include <string>

#include "core/ColorText.h"
#include "core/Error.h"
#include "core/IniFile.h"
#include "editor/Commands.h"
#include "editor/KromaF.h"
#include "editor/Modules.h"
#include "editor/Prompts.h"
#include "editor/gadgets/GadgetArgs.h"
#include "editor/gadgets/GadgetComposite.h"
#include "editor/gadgets/GadgetMenu.h"
#include "editor/gadgets/ShapeGadgets.h"
#include "parsers/StringHelpers.h"

namespace kroma {
namespace {

// Finds the gadget the popup menu was opened on (f.FPopupComponent) among the window's gadgets and
// checks its kind with dynamic_cast. When Find gives no gadget, or one of another kind, it throws
// an Error naming `what`, so every command below stops with a message instead of acting on some
// other gadget.
template <typename Gadget>
Gadget& PopupOf(TKromaF& f, const char* what) {
  auto* g = dynamic_cast<Gadget*>(f.Gadgets().Find(f.FPopupComponent));
  if (!g) throw Error(std::string("Open the ") + what + "'s menu first: these commands work on the one it was opened on");
  return *g;
}
TManyShapeGadget& PopupShape(TKromaF& f) { return PopupOf<TManyShapeGadget>(f, "shape gadget"); }
TGradTextGadget& PopupGradText(TKromaF& f) { return PopupOf<TGradTextGadget>(f, "gradient text"); }

// A property set as a script would set it.
TCommand SetItem(std::string id, std::string path, bool shape, std::string property, std::string value) {
  // The lambda copies `shape`, property and value. On each run `shape` picks the popup's
  // many-shape gadget (true) or its gradient text (false), and the value goes through that
  // gadget's Set, which parses and checks it as it does for any other caller.
  return {.Id = std::move(id), .Path = std::move(path), .Run = [=](TKromaF& f) {
            // The two branches of ?: have different gadget types, so the first is upcast to
            // TGadget& to give the expression one common type.
            TGadget& g = shape ? static_cast<TGadget&>(PopupShape(f)) : PopupGradText(f);
            g.Set(property, Variant(value));
          }};
}

// A colour property from the colour dialog, started at its value.
TCommand ColorItem(std::string id, std::string path, bool shape, std::string property) {
  // The dialog starts at the property's current colour, read back from its text form. Only an
  // accepted dialog writes the colour, as HashColor text, which Set then parses like any other
  // colour argument.
  return {.Id = std::move(id), .Path = std::move(path), .Run = [=](TKromaF& f) {
            TGadget& g = shape ? static_cast<TGadget&>(PopupShape(f)) : PopupGradText(f);
            TColor color = clBlack;
            ParseHashColor(g.Get(property).ToString(), color);
            if (f.Prompts.ChooseColor(color)) g.Set(property, Variant(HashColor(color)));
          }};
}

// A number from the input box, clamped to lo .. hi; a cancelled box, empty
// text or text that is no number keeps the value.
TCommand NumberItem(std::string id, std::string path, std::string prompt, std::string property, int lo, int hi) {
  // Number items exist only for many-shape gadgets. For example, with lo 1 and hi 20, typing " 35
  // " is trimmed to 35, clamped to 20 and set. Typing "x" fails TryStrToInt, and the property is
  // left as it was.
  return {.Id = std::move(id), .Path = std::move(path), .Run = [=](TKromaF& f) {
            TManyShapeGadget& g = PopupShape(f);
            std::string text = g.Get(property).ToString();
            if (!f.Prompts.InputQuery("Shape Gadget", prompt, text)) return;
            int value = 0;
            if (!TryStrToInt(TrimBlanks(text), value)) return;
            g.Set(property, Variant(std::clamp(value, lo, hi)));
          }};
}

// Every path lies under "@shapepop/", the popup name that TManyShapeGadget gives its base. Ids are
// built from the value: Circle becomes Id "ShapegstCircleClick" at path "@shapepop/Shape/Circle"
// and sets Shape to "gstCircle".
void AddShapeMenu(TCommandTable& t) {
  const std::string root = "@shapepop/";
  struct Named {
    const char *caption, *value;
  };
  for (const Named& n : {Named{"Circle", "gstCircle"}, Named{"Diamond", "gstDiamond"}, Named{"Ellipse", "gstEllipse"},
                         Named{"Polygon", "gstPolyGon"}, Named{"Rectangle", "gstRectangle"},
                         Named{"Round Rectangle", "gstRoundRect"}, Named{"Round Square", "gstRoundSquare"},
                         Named{"Square", "gstSquare"}, Named{"Star", "gstStar"}, Named{"TriangleDown", "gstTriangleDown"},
                         Named{"TriangleLeft", "gstTriangleLeft"}, Named{"TriangleRight", "gstTriangleRight"},
                         Named{"TriangleUp", "gstTriangleUp"}})
    t.Add(SetItem(std::string("Shape") + n.value + "Click", root + "Shape/" + n.caption, true, "Shape", n.value));
  // Each surface name is both the caption and the stem of the value. For example, "GradientFill"
  // gives Id "SurfaceGradientFillClick" and value "stGradientFill".
  for (const char* surface : {"Brush25PercentOpaque", "Brush50PercentOpaque", "BrushOpaque", "BrushTransparent",
                              "GradientFill"})
    t.Add(SetItem(std::string("Surface") + surface + "Click", root + "Surface Type/" + surface, true, "SurfaceType",
                  std::string("st") + surface));
  // The caption of each colour item is the property name itself, for example
  // "@shapepop/Colors/ForeColor".
  for (const char* property : {"BackColor", "ForeColor", "GradientToColor"})
    t.Add(ColorItem(std::string("Shape") + property + "Click", root + "Colors/" + property, true, property));
  // Each direction gets the "gd" prefix, so "Down" sets FillDirection to "gdDown".
  for (const char* direction : {"Down", "Left", "Right", "Up"})
    t.Add(SetItem(std::string("Fill") + direction + "Click", root + "Fill Direction/" + direction, true, "FillDirection",
                  std::string("gd") + direction));
  t.Add(ColorItem("OutlineColor1Click", root + "Outline/Color", true, "OutlineColor"));
  t.Add(SetItem("OutlineSolid1Click", root + "Outline/Style/Solid", true, "OutlineStyle", "psSolid"));
  t.Add(SetItem("OutlineClear1Click", root + "Outline/Style/Clear", true, "OutlineStyle", "psClear"));
  // From this menu the width stays within 1..20, while Set itself accepts any OutlineWidth from 0
  // to 100.
  t.Add(NumberItem("OutlineWidth1Click", root + "Outline/Width", "Enter outline width (1..20):", "OutlineWidth", 1, 20));
  t.Add(ColorItem("ShadowColor4Click", root + "Shadow/Color", true, "ShadowColor"));
  t.Add(NumberItem("ShadowDepth1Click", root + "Shadow/Depth", "Enter shadow depth (0..20):", "ShadowDepth", 0, 20));
  // Here the captions differ from the values: "25percent" sets ShadowFill to "sf25Percent".
  for (const Named& n : {Named{"25percent", "sf25Percent"}, Named{"50percent", "sf50Percent"}, Named{"solid", "sfSolid"}})
    t.Add(SetItem(std::string("ShadowFill") + n.value + "Click", root + "Shadow/Fill/" + n.caption, true, "ShadowFill",
                  n.value));
  // Each side gets the "so" prefix, so "UpperLeft" sets ShadowOrient to "soUpperLeft".
  for (const char* orient : {"LowerLeft", "LowerRight", "None", "UpperLeft", "UpperRight"})
    t.Add(SetItem(std::string("Orient") + orient + "Click", root + "Shadow/Orientation/" + orient, true, "ShadowOrient",
                  std::string("so") + orient));
  // These bounds belong to the menu; values set by other means go straight to the shape's
  // SetVectors, SetInVectorPercent and SetStartingAngle.
  t.Add(NumberItem("Quantity1Click", root + "Vectors/Quantity", "Enter number of vectors (3..100):", "Vectors", 3, 100));
  t.Add(NumberItem("InPercent1Click", root + "Vectors/InPercent", "Enter vector in % (0..100):", "InVectorPercent", 0,
                   100));
  t.Add(NumberItem("StartingAngle1Click", root + "Vectors/Starting Angle", "Enter starting Angle (0..359):",
                   "StartingAngle", 0, 359));
  // Paint is the only item with a separator before it, and it passes false to PaintGadgetCanvas,
  // where the gradient-text Paint passes true.
  t.Add({.Id = "PaintShape1Click", .Path = root + "Paint", .Run = [](TKromaF& f) {
           PaintGadgetCanvas(f, PopupShape(f), false);
         }, .SeparatorBefore = true});
}

// The gradient text drawn in k1 .. k2 (vertical from the centre, bold) at
// (dx, dy) from its place, then as it is over that.
void PaintGradTextLighted(TKromaF& f, TColor k1, TColor k2, int dy, int dx) {
  // A whole copy of Text is kept, but only the colours and gradient style are restored from it
  // afterwards, so the font change outlives the call.
  TGradTextGadget& g = PopupGradText(f);
  const TGradText kept = g.Text;
  g.Text.Font.Style |= fsBold;  // it stays bold
  g.Text.BeginColor = k1;
  g.Text.EndColor = k2;
  g.Text.GradientStyle = TGradientStyle::gsVertCenter;
  // Layout runs after the bold font and the new colours are set, so the composed copy is measured
  // and drawn with them.
  g.Text.Layout();
  TBitmap lit = ComposeGadgets(f, g.Bounds(), &g);
  // White pixels of the composed bitmap are transparent, so only the lettering lands on the
  // canvas.
  lit.SetTransparentMode(tmFixed);
  lit.SetTransparentColor(clWhite);
  lit.Transparent = true;
  // The lit copy is drawn at the gadget's place shifted by (dx, dy). With Silver Right, dx is 2
  // and dy is 0, so it lies 2 pixels right of where the text itself is painted at the end.
  f.Canvas().Draw(g.Left + dx, g.Top + dy, lit);
  g.Text.BeginColor = kept.BeginColor;
  g.Text.EndColor = kept.EndColor;
  g.Text.GradientStyle = kept.GradientStyle;
  g.Text.Layout();  // sized after the bold measure
  g.Notify();
  PaintGadgetCanvas(f, g, true);
}

// Every path lies under "@Gradpop/", the popup name that TGradTextGadget gives its base.
void AddGradTextMenu(TCommandTable& t) {
  const std::string root = "@Gradpop/";
  t.Add({.Id = "GradCaption1Click", .Path = root + "Caption...", .Run = [](TKromaF& f) {
           TGradTextGadget& g = PopupGradText(f);
           std::string text = g.Text.Text();
           // A cancelled box or an empty answer keeps the caption. Other text goes to
           // SetCaptionText, which splits it into lines at line breaks.
           if (!f.Prompts.InputQuery("Kroma Gradient Text", "Enter caption:", text) || text.empty()) return;
           g.SetCaptionText(text);
         }});
  t.Add({.Id = "GradFont1Click", .Path = root + "Font...", .Run = [](TKromaF& f) {
           TGradTextGadget& g = PopupGradText(f);
           // The dialog edits a copy, so a cancelled dialog leaves the gadget's font as it was.
           // Layout follows because the font changes the text's measure.
           TFont font = g.Text.Font;
           if (!f.Prompts.ChooseFont(font)) return;
           g.Text.Font = font;
           g.Text.Layout();
           g.Notify();
         }});
  t.Add(ColorItem("GradBeginColor1Click", root + "Begin Color...", false, "BeginColor"));
  t.Add(ColorItem("GradEndColor1Click", root + "End Color...", false, "EndColor"));
  t.Add({.Id = "SwapColors1Click", .Path = root + "Swap Colors", .Run = [](TKromaF& f) {
           TGradTextGadget& g = PopupGradText(f);
           // The colours are swapped on the fields directly, not through Set, so Notify has to be
           // called here.
           std::swap(g.Text.BeginColor, g.Text.EndColor);
           g.Notify();
         }});
  struct Named {
    const char *id, *caption, *value;
  };
  for (const Named& n : {Named{"HorizontalCenter1Click", "Horizontal Center", "gsHorizCenter"},
                         Named{"GradHorizontal2Click", "Horizontal", "gsHorizontal"},
                         Named{"Rectangle3Click", "Rectangle", "gsRectangle"},
                         Named{"VerticalCenter1Click", "Vertical Center", "gsVertCenter"},
                         Named{"GradVertical3Click", "Vertical", "gsVertical"}})
    t.Add(SetItem(n.id, root + "Style/" + n.caption, false, "GradientStyle", n.value));
  for (const Named& n : {Named{"JustifyLeft1Click", "Left", "jLeft"}, Named{"JustifyCenter1Click", "Center", "jCenter"},
                         Named{"JustifyRight1Click", "Right", "jRight"}})
    t.Add(SetItem(n.id, root + "Justification/" + n.caption, false, "Justification", n.value));
  struct Preset {
    const char *id, *caption;
    TColor begin, end;
    TGradientStyle style;
  };
  // A preset replaces the whole font style with fsBold alone, clearing italic or underline, and
  // sets name, size, colours and gradient style in one step.
  for (const Preset& p : {Preset{"PresetSilver1Click", "Silver", clBlack, 0xF9F9F9, TGradientStyle::gsVertCenter},
                          Preset{"BlueMetallic1Click", "Blue Metallic", 0xFFFF00, 0x800080, TGradientStyle::gsVertical},
                          Preset{"GreenMetalic1Click", "Green Metalic", clBlack, 0x00FF00, TGradientStyle::gsVertCenter}})
    t.Add({.Id = p.id, .Path = root + "Presets/" + p.caption, .Run = [p](TKromaF& f) {
             TGradTextGadget& g = PopupGradText(f);
             g.Text.Font.Name = "Times New Roman";
             g.Text.Font.Size = 36;
             g.Text.Font.Style = fsBold;
             g.Text.BeginColor = p.begin;
             g.Text.EndColor = p.end;
             g.Text.GradientStyle = p.style;
             g.Text.Layout();
             g.Notify();
           }});
  // Plain Paint draws the gradient text as it is; the Paint Lighted items below draw a lit copy
  // first.
  t.Add({.Id = "GradPaint1Click", .Path = root + "Paint",
         .Run = [](TKromaF& f) { PaintGadgetCanvas(f, PopupGradText(f), true); }, .SeparatorBefore = true});
  struct Lighted {
    const char *id, *caption;
    TColor second;
    int dx;
  };
  // All four use clBlack as the first colour and a dy of 0. Only the second colour and the sign of
  // dx differ: 2 puts the lit copy to the right, -2 to the left.
  for (const Lighted& l : {Lighted{"SilverRight1Click", "Silver Right", 0xF9F9F9, 2},
                           Lighted{"SilverLeft1Click", "Silver Left", 0xF9F9F9, -2},
                           Lighted{"GoldRight1Click", "Gold Right", 0x00FFFF, 2},
                           Lighted{"GoldLeft1Click", "Gold Left", 0x00FFFF, -2}})
    t.Add({.Id = l.id, .Path = root + "Paint Lighted/" + l.caption,
           .Run = [l](TKromaF& f) { PaintGradTextLighted(f, clBlack, l.second, 0, l.dx); }});
  // This reorders the gradient text among the window's gadgets; shapes have no such item in this
  // menu.
  t.Add({.Id = "GradBringToFront1Click", .Path = root + "Bring to Front",
         .Run = [](TKromaF& f) { f.Gadgets().BringToFront(PopupGradText(f)); }});
}

}  // namespace

// For i = 2 the first loop adds Id "GradText21Click" toggling gadget "GradText2". The gadget names
// must match those that MakeShapeGadgets creates.
void RegisterShapeGadgetCommands(TCommandTable& t) {
  for (int i = 1; i <= 3; ++i) {
    const std::string n = std::to_string(i);
    t.Add(GadgetToggle("GradText" + n + "1Click", "GradText" + n, "GradText"));
  }
  for (int i = 1; i <= 3; ++i) {
    const std::string n = std::to_string(i);
    t.Add(GadgetToggle("GadShape" + n + "1Click", "GadShape" + n, "Shapes"));
  }
  AddShapeMenu(t);
  AddGradTextMenu(t);
}

// The three gradient texts sit at x 16, 136 and 256 on y 136. The three shapes sit at x 16, 56 and
// 96 on y 184.
void MakeShapeGadgets(TGadgets& gadgets) {
  for (int i = 0; i < 3; ++i)
    gadgets.Add(std::make_unique<TGradTextGadget>("GradText" + std::to_string(i + 1), 16 + 120 * i, 136));
  for (int i = 0; i < 3; ++i)
    gadgets.Add(std::make_unique<TManyShapeGadget>("GadShape" + std::to_string(i + 1), 16 + 40 * i, 184));
}

}  // namespace kroma
