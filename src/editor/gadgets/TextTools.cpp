// Text through the label gadgets: the Gadgets > Labels items, and the
// commands of the labels' popup menu Labelpop (font, text, text style and
// its colours, Select, Get Symbol, Paint and Paint Extrude), which act on
// the label the menu was opened on.
#include <string>

#include "core/Canvas.h"
#include "core/Error.h"
#include "core/IniFile.h"
#include "editor/Commands.h"
#include "editor/KromaF.h"
#include "editor/Modules.h"
#include "editor/Prompts.h"
#include "editor/gadgets/GadgetMenu.h"
#include "editor/gadgets/LabelGadget.h"
#include "editor/gadgets/StyledText.h"
#include "editor/windows/ToolWindows.h"
#include "parsers/StringHelpers.h"

namespace kroma {
namespace {

// The label the popup menu was opened on.
TLabelGadget& PopupLabel(TKromaF& f) {
  auto* label = dynamic_cast<TLabelGadget*>(f.Gadgets().Find(f.FPopupComponent));
  if (!label) throw Error("Open the label's menu first: these commands work on the label it was opened on");
  return *label;
}

TTextColors LabelColors(const TKromaF& f) { return {f.FLabelHighlight, f.FLabelShadow, f.FLabelShadowOffset}; }

// Each line in the label's font and the chosen style, one line height
// ("Xj") apart, from the label's place on the image.
void PaintLines1Click(TKromaF& f) {
  TLabelGadget& label = PopupLabel(f);
  if (f.FLabelSelect) f.FRangeRect = label.Bounds();
  const std::vector<std::string> lines = label.Lines();
  if (lines.empty()) return;
  TCanvas& c = f.Canvas();
  c.Font = label.Font;
  const int height = c.TextHeight("Xj");
  for (std::size_t i = 0; i < lines.size(); ++i)
    PaintStyledText(c, static_cast<TTextStyle>(f.FLabelTextStyle), label.Left,
                    label.Top + static_cast<int>(i) * height, LabelColors(f), lines[i]);
}

// Five silver copies stepping up and left, then the text. The lines are
// drawn as one string, joined by spaces.
void PaintExtrude1Click(TKromaF& f) {
  TLabelGadget& label = PopupLabel(f);
  std::string text;
  for (const std::string& line : label.Lines()) text += (text.empty() ? "" : " ") + line;
  TCanvas& c = f.Canvas();
  c.Brush.SetStyle(bsClear);
  c.Font = label.Font;
  for (int n = 5; n >= 1; --n) {
    c.Font.Color = RGB(192, 192, 192);
    c.TextOut(label.Left - n, label.Top - n, text);
  }
  c.Font.Color = label.Font.Color;
  c.TextOut(label.Left, label.Top, text);
}

// Line breaks travel through the one-line box as "|"; an empty answer
// changes nothing.
void Text5Click(TKromaF& f) {
  TLabelGadget& label = PopupLabel(f);
  const std::string shown = ReplaceAll(ReplaceAll(label.Caption, "\r\n", "|"), "\n", "|");
  const std::string answer = f.InputBox("Enter Text", shown, "Kroma Gadgets");
  if (answer.empty()) return;
  label.Caption = ReplaceAll(answer, "|", "\n");
  label.Notify();
}

void Font3Click(TKromaF& f) {
  TLabelGadget& label = PopupLabel(f);
  TFont font = label.Font;
  if (!f.Prompts.ChooseFont(font)) return;
  label.Font = font;
  label.Notify();
}

void ShadowOffset1Click(TKromaF& f) {
  const std::string answer =
      f.InputBox("Enter Offset:", std::to_string(f.FLabelShadowOffset), "Label Gadget Shadow");
  int offset = 1;
  if (!TryStrToInt(answer, offset)) offset = 1;
  f.FLabelShadowOffset = offset;
}

void AskColor(TKromaF& f, TColor& setting) {
  TColor color = setting;
  if (f.Prompts.ChooseColor(color)) setting = color;
}

void AddLabelMenu(TCommandTable& t) {
  t.Add({.Id = "Font3Click", .Path = "@Labelpop/&Font...", .Run = Font3Click});
  t.Add({.Id = "Text5Click", .Path = "@Labelpop/&Text...", .Run = Text5Click});
  struct Style {
    const char *id, *caption;
  };
  constexpr Style kStyles[] = {{"Normal2Click", "Normal"},          {"RaisedLight2Click", "Raised Light"},
                               {"RaisedHeavy2Click", "Raised Heavy"}, {"InsetLight2Click", "Inset Light"},
                               {"InsetHeavy2Click", "Inset Heavy"},   {"DropShadow2Click", "Drop Shadow"},
                               {"Heavy2Click", "Heavy"},              {"Glow1Click", "Backdrop"}};
  for (int tag = 1; tag <= 8; ++tag)
    t.Add({.Id = kStyles[tag - 1].id,
           .Path = std::string("@Labelpop/Text Style/") + kStyles[tag - 1].caption,
           .Run = [tag](TKromaF& f) { f.FLabelTextStyle = tag; },
           .Checked = [tag](const TKromaF& f) { return f.FLabelTextStyle == tag; }});
  t.Add({.Id = "HighlighColor1Click", .Path = "@Labelpop/Text Style/Highligh Color...",
         .Run = [](TKromaF& f) { AskColor(f, f.FLabelHighlight); }, .SeparatorBefore = true});
  t.Add({.Id = "ShadowColor3Click", .Path = "@Labelpop/Text Style/Shadow Color...",
         .Run = [](TKromaF& f) { AskColor(f, f.FLabelShadow); }});
  t.Add({.Id = "ShadowOffset1Click", .Path = "@Labelpop/Text Style/Shadow Offset...", .Run = ShadowOffset1Click});
  t.Add({.Id = "LabelSelectClick", .Path = "@Labelpop/Paint Style/Select",
         .Run = [](TKromaF& f) { f.FLabelSelect = !f.FLabelSelect; },
         .Checked = [](const TKromaF& f) { return f.FLabelSelect; }});
  t.Add({.Id = "GetSymbol1Click", .Path = "@Labelpop/Get Symbol", .Run = [](TKromaF& f) {
           f.FSymbolTarget = PopupLabel(f).Name();
           f.Windows().Open("TKromaFontsF");
         }});
  t.Add({.Id = "PaintLines1Click", .Path = "@Labelpop/&Paint", .Run = PaintLines1Click});
  t.Add({.Id = "PaintExtrude1Click", .Path = "@Labelpop/Paint &Extrude", .Run = PaintExtrude1Click});
}

}  // namespace

void RegisterTextTools(TCommandTable& t) {
  for (int i = 1; i <= 3; ++i) {
    const std::string name = "GadLabel" + std::to_string(i);
    t.Add(GadgetToggle("Gadlab" + std::to_string(i) + "Click", name, "Labels"));
  }
  AddLabelMenu(t);
}

void MakeLabelGadgets(TGadgets& gadgets) {
  gadgets.Add(std::make_unique<TLabelGadget>("GadLabel1", "Text A", 16, 16));
  gadgets.Add(std::make_unique<TLabelGadget>("GadLabel2", "Text B", 16, 56));
  gadgets.Add(std::make_unique<TLabelGadget>("GadLabel3", "Text C", 16, 96));
}

}  // namespace kroma
