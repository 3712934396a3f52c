/*
 * Binds a TManyShape and a TGradText each to the gadget framework. Properties extends TGadget's
 * list, Get returns colours as HashColor text, enums by name and numbers as they are, and Set
 * parses through the GadgetArgs helpers, passing the gadget's name along. After any of its own
 * properties changes, Set lays the figure or text out again and calls Notify; names it does not
 * know go to TGadget and skip both steps. Mouse hands moving and sizing to MoveOrSize with a
 * callback that clamps the new size and lays out, and PaintLook draws at the gadget's own origin.
 */
#include "editor/gadgets/ShapeGadgets.h"

#include <algorithm>
#include <cstdint>

#include "core/ColorText.h"
#include "core/EnumNames.h"
#include "core/Error.h"
#include "editor/gadgets/GadgetArgs.h"

namespace kroma {
namespace {

// Width and Height of both gadgets share the same bounds, 1 to kMaxGadgetSide.
int SideArg(const std::string& gadget, const Variant& v, const char* what) {
  return GadgetIntArg(gadget, v, 1, kMaxGadgetSide, what);
}

}  // namespace

// ---- Many shapes ----

TManyShapeGadget::TManyShapeGadget(std::string name, int left, int top) : TGadget(std::move(name), "@shapepop") {
  // "@shapepop" is the popup root under which ShapeGadgetCommands registers this gadget's items.
  Left = left;
  Top = top;
}

// The base names come first, then the shape's own, in the order Get and Set check them.
std::vector<std::string> TManyShapeGadget::Properties() const {
  std::vector<std::string> names = TGadget::Properties();
  names.insert(names.end(), {"Shape", "SurfaceType", "BackColor", "ForeColor", "Pattern", "GradientToColor",
                             "FillDirection", "OutlineColor", "OutlineWidth", "OutlineStyle", "ShadowColor",
                             "ShadowDepth", "ShadowOrient", "ShadowFill", "RoundPerc", "Vectors", "InVectorPercent",
                             "StartingAngle", "Aligned"});
  return names;
}

// Colours come back as HashColor text, the same form ColorItem parses and Set accepts. Any other
// name, Width and Height included, falls through to TGadget::Get.
Variant TManyShapeGadget::Get(std::string_view p) const {
  const TManyShape& s = Shape;
  if (p == "Shape") return Variant(std::string(GPShapeTypeName(s.Shape())));
  if (p == "SurfaceType") return Variant(std::string(SurfaceTypeName(s.SurfaceType)));
  if (p == "BackColor") return Variant(HashColor(s.BackColor));
  if (p == "ForeColor") return Variant(HashColor(s.ForeColor));
  if (p == "Pattern") return Variant(BrushStyleName(s.Pattern));
  if (p == "GradientToColor") return Variant(HashColor(s.GradientToColor));
  if (p == "FillDirection") return Variant(std::string(FillDirectionName(s.FillDirection)));
  if (p == "OutlineColor") return Variant(HashColor(s.OutlineColor));
  if (p == "OutlineWidth") return Variant(s.OutlineWidth);
  if (p == "OutlineStyle") return Variant(PenStyleName(s.OutlineStyle));
  if (p == "ShadowColor") return Variant(HashColor(s.ShadowColor));
  if (p == "ShadowDepth") return Variant(s.ShadowDepth());
  if (p == "ShadowOrient") return Variant(std::string(ShadowOrientName(s.ShadowOrient())));
  if (p == "ShadowFill") return Variant(std::string(ShadowFillName(s.ShadowFill)));
  if (p == "RoundPerc") return Variant(s.RoundPerc);
  if (p == "Vectors") return Variant(s.Vectors());
  if (p == "InVectorPercent") return Variant(s.InVectorPercent());
  if (p == "StartingAngle") return Variant(s.StartingAngle());
  if (p == "Aligned") return Variant(s.Aligned);
  return TGadget::Get(p);
}

// Width and Height are handled here because Width() and Height() read Shape. OutlineWidth and
// RoundPerc are clamped silently, so 150 becomes 100 and -3 becomes 0, while enum and colour
// values go through the GadgetArgs helpers.
void TManyShapeGadget::Set(std::string_view p, const Variant& v) {
  TManyShape& s = Shape;
  const std::string& n = Name();
  if (p == "Width") {
    s.Width = SideArg(n, v, "Width");
  } else if (p == "Height") {
    s.Height = SideArg(n, v, "Height");
  } else if (p == "Shape") {
    s.SetShape(GadgetEnumArg<TGPShapeType>(n, v, GPShapeTypeByName, "shape"));
  } else if (p == "SurfaceType") {
    s.SurfaceType = GadgetEnumArg<TSurfaceType>(n, v, SurfaceTypeByName, "surface");
  } else if (p == "BackColor") {
    s.BackColor = GadgetColorArg(n, v);
  } else if (p == "ForeColor") {
    s.ForeColor = GadgetColorArg(n, v);
  } else if (p == "Pattern") {
    s.Pattern = GadgetEnumArg<TBrushStyle>(n, v, BrushStyleByName, "brush style");
  } else if (p == "GradientToColor") {
    s.GradientToColor = GadgetColorArg(n, v);
  } else if (p == "FillDirection") {
    s.FillDirection = GadgetEnumArg<TFillDirection>(n, v, ManyFillDirectionByName, "fill direction");
  } else if (p == "OutlineColor") {
    s.OutlineColor = GadgetColorArg(n, v);
  } else if (p == "OutlineWidth") {
    s.OutlineWidth = std::clamp(v.ToInt(), 0, 100);
  } else if (p == "OutlineStyle") {
    s.OutlineStyle = GadgetEnumArg<TPenStyle>(n, v, PenStyleByName, "pen style");
  } else if (p == "ShadowColor") {
    s.ShadowColor = GadgetColorArg(n, v);
  } else if (p == "ShadowDepth") {
    s.SetShadowDepth(v.ToInt());  // a depth over half the size is ignored
  } else if (p == "ShadowOrient") {
    s.SetShadowOrient(GadgetEnumArg<TShadowOrient>(n, v, ShadowOrientByName, "shadow side"));
  } else if (p == "ShadowFill") {
    s.ShadowFill = GadgetEnumArg<TShadowFill>(n, v, ShadowFillByName, "shadow fill");
  } else if (p == "RoundPerc") {
    s.RoundPerc = std::clamp(v.ToInt(), 0, 100);
  } else if (p == "Vectors") {
    // Vectors, InVectorPercent and StartingAngle go through the shape's setters rather than its
    // fields, so any limits are theirs.
    s.SetVectors(v.ToInt());
  } else if (p == "InVectorPercent") {
    s.SetInVectorPercent(v.ToInt());
  } else if (p == "StartingAngle") {
    s.SetStartingAngle(v.ToInt());
  } else if (p == "Aligned") {
    s.Aligned = v.ToBool();
  } else {
    // A base property returns before Layout and Notify; TGadget::Set alone decides what follows.
    TGadget::Set(p, v);
    return;
  }
  // Layout runs before Notify, so anything the notification reaches sees the shape's image rebuilt
  // for the new values.
  s.Layout();
  Notify();
}

// Sizing applies only within 10 pixels of both the right and the bottom edge. On an 80 x 40 shape,
// a press at (75, 35) sizes it, while one at (75, 20) moves it. The callback clamps both sides and
// lays the figure out again.
void TManyShapeGadget::Mouse(TMousePhase phase, int x, int y, TMouseButton button, TShiftState) {
  MoveOrSize(phase, x, y, button, Width() - x < 10 && Height() - y < 10, [this](std::int64_t w, std::int64_t h) {
    Shape.Width = ClampSide(w);
    Shape.Height = ClampSide(h);
    Shape.Layout();
  });
}

// The shape is painted at {0, 0}, the gadget's own origin; its placement is left to the caller.
bool TManyShapeGadget::PaintLook(TCanvas& canvas, bool) const {
  PaintManyShape(canvas, Shape, {0, 0});
  return true;
}

// The key from LookKeyOf gets the width of the shape's laid-out image appended.
std::string TManyShapeGadget::LookKey() const { return LookKeyOf(*this) + std::to_string(Shape.Image.Width()); }

// ---- Gradient text ----

TGradTextGadget::TGradTextGadget(std::string name, int left, int top) : TGadget(std::move(name), "@Gradpop") {
  Left = left;
  Top = top;
  // A new gradient text starts 100 x 30 and is laid out once, so it has a size before any property
  // is set.
  Text.Width = 100;
  Text.Height = 30;
  Text.Layout();
}

// Text equal to the current one returns at once, without Layout or Notify. Otherwise it is split
// at each '\n', and one trailing '\r' is dropped from each line. For example, "ab\r\ncd" gives
// {"ab", "cd"}, and "x\n" gives {"x", ""}, so a trailing break leaves an empty last line.
void TGradTextGadget::SetCaptionText(const std::string& text) {
  if (text == Text.Text()) return;
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (;;) {
    const std::size_t end = text.find('\n', from);
    std::string line = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  Text.Lines = std::move(lines);
  Text.Layout();
  Notify();
}

std::vector<std::string> TGradTextGadget::Properties() const {
  std::vector<std::string> names = TGadget::Properties();
  names.insert(names.end(), {"Lines", "Font", "FontStyle", "BeginColor", "EndColor", "GradientStyle", "Justification"});
  return names;
}

// Width and Height are not listed here and fall through to TGadget::Get.
Variant TGradTextGadget::Get(std::string_view p) const {
  if (p == "Lines") return Variant(Text.Text());
  if (p == "Font") return Variant(FontText(Text.Font));
  if (p == "FontStyle") {
    std::string styles;
    // The style names are joined with commas and no spaces, in the order FontStyleNames gives; no
    // style gives an empty text.
    for (const std::string& s : FontStyleNames(Text.Font.Style)) styles += (styles.empty() ? "" : ",") + s;
    return Variant(styles);
  }
  if (p == "BeginColor") return Variant(HashColor(Text.BeginColor));
  if (p == "EndColor") return Variant(HashColor(Text.EndColor));
  if (p == "GradientStyle") return Variant(std::string(GradientStyleName(Text.GradientStyle)));
  if (p == "Justification") return Variant(std::string(JustificationName(Text.Justification)));
  return TGadget::Get(p);
}

void TGradTextGadget::Set(std::string_view p, const Variant& v) {
  const std::string& n = Name();
  if (p == "Lines") {
    // An empty value returns before SetCaptionText, so a script cannot clear the caption this way,
    // just as the Caption item ignores an empty answer.
    if (v.ToString().empty()) return;  // an empty list is not taken
    SetCaptionText(v.ToString());
    return;
  }
  if (p == "Width") {
    Text.Width = SideArg(n, v, "Width");
  } else if (p == "Height") {
    Text.Height = SideArg(n, v, "Height");
  } else if (p == "Font") {
    SetFontText(n, v.ToString(), Text.Font);
  } else if (p == "FontStyle") {
    // Empty pieces are skipped. For "a,,b", the pieces are "a" (from 0, comma at 1), then "" (from
    // 2, comma at 2), then "b" (from 3 to the end), and the loop stops at from 5. Empty text
    // clears every style, while an unknown name throws before anything is assigned.
    TFontStyles styles = 0;
    const std::string text = v.ToString();
    std::size_t from = 0;
    while (from < text.size()) {
      // std::min turns npos into the text's size, so the last piece runs to the end of the text
      // and `from` then passes the size.
      const std::size_t comma = std::min(text.find(',', from), text.size());
      const std::string name = text.substr(from, comma - from);
      if (!name.empty()) {
        const auto style = FontStyleByName(name);
        if (!style) throw Error(n + ": unknown font style \"" + name + "\"");
        styles |= *style;
      }
      // After the last piece `from` ends one past the size; the while condition then stops the
      // loop.
      from = comma + 1;
    }
    Text.Font.Style = styles;
  } else if (p == "BeginColor") {
    Text.BeginColor = GadgetColorArg(n, v);
  } else if (p == "EndColor") {
    Text.EndColor = GadgetColorArg(n, v);
  } else if (p == "GradientStyle") {
    Text.GradientStyle = GadgetEnumArg<TGradientStyle>(n, v, GradientStyleByName, "gradient style");
  } else if (p == "Justification") {
    Text.Justification = GadgetEnumArg<TJustification>(n, v, JustificationByName, "justification");
  } else {
    TGadget::Set(p, v);
    return;
  }
  Text.Layout();
  Notify();
}

void TGradTextGadget::Mouse(TMousePhase phase, int x, int y, TMouseButton button, TShiftState) {
  // Only the width: the text then wraps in it and the gadget takes its size.
  MoveOrSize(phase, x, y, button, Width() - x <= 9, [this](std::int64_t w, std::int64_t) {
    Text.Width = ClampSide(w);
    Text.Layout();
  });
}

// The text is painted at the gadget's own origin, and the look is always reported as drawn.
bool TGradTextGadget::PaintLook(TCanvas& canvas, bool) const {
  PaintGradText(canvas, Text, {0, 0});
  return true;
}

std::string TGradTextGadget::LookKey() const { return LookKeyOf(*this); }

}  // namespace kroma
