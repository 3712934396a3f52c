/*
 * Builds and runs a menu of smart shape settings for registered TSmartShapeGadget objects. LayOut
 * fills items_ with a tree of captions, icon indices, radio groups and callbacks. Click finds an
 * item by a slash path and runs it on a given shape, and SyncChecks sets the check marks from one
 * shape's state. Two pointer lists are shared by the methods: shapes_, filled by Register and
 * reordered by BringToFront and SendToBack, and selection_, kept by ToggleSelection and used by
 * MovedBy, Align, DeleteSelection and the GroupName item. Icons are painted on first use and again
 * after Rebuild.
 */
#include "editor/gadgets/ShapeController.h"

#include <algorithm>
#include <array>

#include "core/Canvas.h"
#include "core/ColorText.h"
#include "core/EnumNames.h"
#include "core/Error.h"
#include "core/IniFile.h"
#include "editor/KromaF.h"
#include "editor/gadgets/GadgetArgs.h"
#include "editor/Prompts.h"

namespace kroma {
namespace {

// The brush style and pen style radio items are built in these arrays' order.
constexpr std::array<TBrushStyle, 8> kBrushStyles = {bsSolid,    bsClear,     bsHorizontal, bsVertical,
                                                    bsFDiagonal, bsBDiagonal, bsCross,      bsDiagCross};
constexpr std::array<TPenStyle, 7> kPenStyles = {psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear,
                                                psInsideFrame};

using TRun = std::function<void(TKromaF&, TSmartShapeGadget&)>;

TControllerItem Item(std::string caption, TRun run) {
  TControllerItem item;
  item.Caption = std::move(caption);
  item.Run = std::move(run);
  return item;
}

// Flips a bool member of the shape through a member pointer, so one helper serves Gradient,
// Centered, ActiveMouse and PolyLineMode.
TControllerItem Toggle(std::string caption, bool TSmartShape::*flag) {
  TControllerItem item = Item(std::move(caption), [flag](TKromaF&, TSmartShapeGadget& g) {
    g.Shape.*flag = !(g.Shape.*flag);
    g.Notify();
  });
  item.Checkable = true;
  return item;
}

TControllerItem Submenu(std::string caption, std::vector<TControllerItem> items) {
  TControllerItem item;
  item.Caption = std::move(caption);
  item.Items = std::move(items);
  return item;
}

// A "-" caption with no Run: FindIn skips it, so Click and HasItem never reach it.
TControllerItem Separator() { return Item("-", nullptr); }

// An input box of the controller answered with an integer in lo .. hi;
// text that is no number reads as `fallback`, values outside are ignored.
void AskInt(TKromaF& f, const char* caption, const char* prompt, int shown, int fallback, int lo, int hi, int& value) {
  std::string text = std::to_string(shown);
  if (!f.Prompts.InputQuery(caption, prompt, text)) return;
  int v = fallback;
  if (!TryStrToInt(text, v)) v = fallback;
  if (v >= lo && v <= hi) value = v;
}

// The text is edited in a copy and written back only when the box is accepted.
void AskText(TKromaF& f, const char* caption, const char* prompt, std::string& value) {
  std::string text = value;
  if (f.Prompts.InputQuery(caption, prompt, text)) value = text;
}

void AskColor(TKromaF& f, TColor& value) {
  TColor c = value;
  if (f.Prompts.ChooseColor(c)) value = c;
}

// The label is the text before the first '='; a line without '=' is its own label.
std::string LabelOf(const std::string& line) { return line.substr(0, line.find('=')); }

// Items at one level whose caption matches the head of `path`.
template <typename Items>
auto* FindIn(Items& items, std::string_view path) {
  // decltype(&items[0]) makes the result a const pointer when items is const, so the same template
  // serves Find and the const HasItem. The first match in item order wins. A caption holding '/'
  // still works: "Align/Size/Top" matches the "Align/Size" entry whole and then finds "Top"
  // beneath it.
  decltype(&items[0]) found = nullptr;
  for (auto& item : items) {
    if (item.Caption == "-") continue;
    if (path == item.Caption) return &item;
    if (path.size() > item.Caption.size() && path.substr(0, item.Caption.size()) == item.Caption &&
        path[item.Caption.size()] == '/') {
      if (auto* deeper = FindIn(item.Items, path.substr(item.Caption.size() + 1))) found = deeper;
      if (found) return found;
    }
  }
  return found;
}

}  // namespace

TShapeController::TShapeController() : TGadget("kelShapeController1", "") {}

void TShapeController::BuildMenu() {
  FMouseMode = TShapeMouseMode::mmfixed;
  FMouseModeController = false;
  Rebuild();
}

void TShapeController::Rebuild() {
  // Clearing the flag makes the next Icons call repaint, so the icons follow changes to the
  // colours and to UserShapes.
  iconsPainted_ = false;
  LayOut();
}

const std::vector<TBitmap>& TShapeController::Icons() const {
  if (!iconsPainted_) PaintIcons();
  return icons_;
}

// The icons are stored in a fixed order: one per shape type, then a gradient square per fill
// direction, then one per user shape line. LayOut's items refer to them as kShapeIcons,
// kGradientIcons or kUserIcons plus an index, so any change to this order has to be matched there.
void TShapeController::PaintIcons() const {
  iconsPainted_ = true;
  icons_.clear();
  TSmartShape icon;
  icon.Width = icon.Height = 16;
  icon.Brush.SetColor(BrushColor);
  icon.GradientColor = GradientColor;
  auto paint = [&] {
    TBitmap b(16, 16);
    b.Fill(BackColor);
    PaintSmartShape(b.Canvas(), icon, {}, false);
    icons_.push_back(std::move(b));
  };
  for (int k = 0; k < kShapeTypeCount; ++k) {
    icon.Shape = static_cast<TkelShapeType>(k);
    paint();
  }
  // Gradient is switched on only for the direction icons and off again before the user shapes;
  // with N types and M directions, user shape j lands at index N + M + j.
  icon.Shape = TkelShapeType::kstSquare;
  icon.Gradient = true;
  for (int d = 0; d < kFillDirectionCount; ++d) {
    icon.FillDirection = static_cast<TkelFillDirection>(d);
    paint();
  }
  icon.Shape = TkelShapeType::kstUser;
  icon.Gradient = false;
  for (const std::string& line : UserShapes) {
    icon.SetUserVectorString(line);
    paint();
  }
}

// items_ is rebuilt from scratch, so earlier Checked and Visible flags are lost until SyncChecks
// runs again; HideFrom is reapplied at the end.
void TShapeController::LayOut() {
  items_.clear();
  std::vector<TControllerItem> shapes;
  for (int k = 0; k < kShapeTypeCount; ++k) {
    const auto kind = static_cast<TkelShapeType>(k);
    TControllerItem item = Item(std::string(ShapeTypeName(kind)), [kind](TKromaF&, TSmartShapeGadget& g) {
      g.Shape.Shape = kind;
      g.Notify();
    });
    item.Icon = kShapeIcons + k;
    shapes.push_back(std::move(item));
  }
  items_.push_back(Submenu("Shape Style", std::move(shapes)));
  // The UserShape Style submenu appears only when there is at least one user shape.
  if (!UserShapes.empty()) {
    std::vector<TControllerItem> users;
    for (std::size_t j = 0; j < UserShapes.size(); ++j) {
      const std::string label = LabelOf(UserShapes[j]);
      // The line is looked up again by label when the item runs, so the lambda uses UserShapes as
      // it stands then. If two lines share a label the first one wins, and if none matches nothing
      // happens.
      TControllerItem item = Item(label, [this, label](TKromaF&, TSmartShapeGadget& g) {
        for (const std::string& line : UserShapes)
          if (LabelOf(line) == label) {
            g.Shape.SetUserVectorString(line);
            g.Shape.Shape = TkelShapeType::kstUser;
            g.Notify();
            return;
          }
      });
      item.Icon = kUserIcons + static_cast<int>(j);
      users.push_back(std::move(item));
    }
    items_.push_back(Submenu("UserShape Style", std::move(users)));
  }
  std::vector<TControllerItem> gradients;
  for (int d = 0; d < kFillDirectionCount; ++d) {
    const auto dir = static_cast<TkelFillDirection>(d);
    TControllerItem item = Item(std::string(FillDirectionName(dir)), [dir](TKromaF&, TSmartShapeGadget& g) {
      g.Shape.FillDirection = dir;
      // Picking a direction also switches Gradient on.
      g.Shape.Gradient = true;
      g.Notify();
    });
    item.Icon = kGradientIcons + d;
    gradients.push_back(std::move(item));
  }
  items_.push_back(Submenu("GradientStyle", std::move(gradients)));
  items_.push_back(Toggle("Gradient", &TSmartShape::Gradient));
  items_.push_back(Item("Gradient Color...", [](TKromaF& f, TSmartShapeGadget& g) {
    // Notify runs even when the colour box is cancelled.
    AskColor(f, g.Shape.GradientColor);
    g.Notify();
  }));
  items_.push_back(Item("Brush Color...", [](TKromaF& f, TSmartShapeGadget& g) {
    // The brush colour is read and written through accessors, so it is edited in a copy.
    TColor c = g.Shape.Brush.Color();
    AskColor(f, c);
    g.Shape.Brush.SetColor(c);
    g.Notify();
  }));
  std::vector<TControllerItem> brushStyles;
  for (TBrushStyle style : kBrushStyles) {
    TControllerItem item = Item(BrushStyleName(style), [style](TKromaF&, TSmartShapeGadget& g) {
      g.Shape.Brush.SetStyle(style);
      g.Notify();
    });
    // The values 4, 5 and 3 mark the brush style, pen style and mouse mode items. SyncChecks only
    // tests RadioGroup for non-zero and then compares captions.
    item.RadioGroup = 4;
    brushStyles.push_back(std::move(item));
  }
  items_.push_back(Submenu("Brush Style", std::move(brushStyles)));
  std::vector<TControllerItem> penStyles;
  for (TPenStyle style : kPenStyles) {
    TControllerItem item = Item(PenStyleName(style), [style](TKromaF&, TSmartShapeGadget& g) {
      g.Shape.Pen.Style = style;
      g.Notify();
    });
    item.RadioGroup = 5;
    penStyles.push_back(std::move(item));
  }
  items_.push_back(Submenu(
      "Pen", {Submenu("Style", std::move(penStyles)), Item("Color...",
                                                           [](TKromaF& f, TSmartShapeGadget& g) {
                                                             AskColor(f, g.Shape.Pen.Color);
                                                             g.Notify();
                                                           }),
              Item("Size...", [](TKromaF& f, TSmartShapeGadget& g) {
                AskInt(f, "Shape Controller", "Enter Pen Size (1..20)", g.Shape.Pen.Width, 1, 1, 20, g.Shape.Pen.Width);
                g.Notify();
              })}));
  items_.push_back(Submenu(
      "Caption", {Item("Caption...",
                       [](TKromaF& f, TSmartShapeGadget& g) {
                         AskText(f, "Shape Controller", "Enter Caption", g.Shape.Caption);
                         g.Notify();
                       }),
                  Item("Font...",
                       [](TKromaF& f, TSmartShapeGadget& g) {
                         TFont font = g.Shape.Font;
                         // Cancelling the font box keeps the old font; Notify still runs.
                         if (f.Prompts.ChooseFont(font)) g.Shape.Font = font;
                         g.Notify();
                       }),
                  Toggle("Centered", &TSmartShape::CaptionCentered),
                  Item("Angle", [](TKromaF& f, TSmartShapeGadget& g) {
                    // The fallback 0 lies within -180..180, so text that is not a number sets the
                    // angle to 0, while 200 is ignored.
                    AskInt(f, "Shape Controller", "Enter Caption Angle (-180..0..180)", g.Shape.CaptionAngle, 0, -180,
                           180, g.Shape.CaptionAngle);
                    g.Notify();
                  })}));
  std::vector<TControllerItem> modes;
  for (int m = 0; m < kShapeMouseModeCount; ++m) {
    const auto mode = static_cast<TShapeMouseMode>(m);
    // Choosing a mouse mode sets the shape's field without calling Notify, unlike the other items.
    TControllerItem item = Item(std::string(ShapeMouseModeName(mode)), [mode](TKromaF&, TSmartShapeGadget& g) {
      g.Shape.MouseMode = mode;
    });
    item.RadioGroup = 3;
    modes.push_back(std::move(item));
  }
  items_.push_back(Submenu("Mouse Mode", std::move(modes)));
  items_.push_back(Toggle("ActiveMouse", &TSmartShape::ActiveMouse));
  // align builds a callback bound to one TAlign. The shape passed to Click is ignored, and the
  // selection is aligned to its first entry.
  auto align = [this](TAlign how) { return [this, how](TKromaF&, TSmartShapeGadget&) { Align(how); }; };
  items_.push_back(Submenu("Align/Size", {Item("Top", align(TAlign::Top)), Item("Left", align(TAlign::Left)),
                                          Item("Right", align(TAlign::Right)), Item("Bottom", align(TAlign::Bottom)),
                                          Separator(), Item("Equal Height", align(TAlign::EqualHeight)),
                                          Item("Equal Width", align(TAlign::EqualWidth))}));
  items_.push_back(Item("GroupName", [this](TKromaF& f, TSmartShapeGadget& g) {
    // With nothing selected, the clicked shape's group name is edited. Otherwise the first
    // selected shape's name is offered and, if accepted, written to every selected shape.
    if (selection_.empty()) {
      AskText(f, "ShapeController", "Enter Groupname", g.Shape.GroupName);
      return;
    }
    std::string name = selection_.front()->Shape.GroupName;
    if (!f.Prompts.InputQuery("ShapeController", "Enter Groupname", name)) return;
    for (TSmartShapeGadget* s : selection_) s->Shape.GroupName = name;
  }));
  // Each connector item edits one string member of the shape through a member pointer; MovedBy
  // compares these strings with other shapes' GroupName.
  for (const auto& connector : {std::pair{"ConnectorN", &TSmartShape::ConnectorN},
                                 std::pair{"ConnectorE", &TSmartShape::ConnectorE},
                                 std::pair{"ConnectorS", &TSmartShape::ConnectorS},
                                 std::pair{"ConnectorW", &TSmartShape::ConnectorW}}) {
    const char* caption = connector.first;
    const auto field = connector.second;
    // The prompt is built once and captured by value, so its c_str stays valid whenever the item
    // runs later.
    const std::string prompt = std::string("Enter ") + caption;
    items_.push_back(Item(caption, [field, prompt](TKromaF& f, TSmartShapeGadget& g) {
      AskText(f, "ShapeController", prompt.c_str(), g.Shape.*field);
    }));
  }
  items_.push_back(Toggle("PolyLineMode", &TSmartShape::PolyLineMode));
  items_.push_back(Separator());
  items_.push_back(Item("BringToFront", [this](TKromaF&, TSmartShapeGadget& g) { BringToFront(g); }));
  items_.push_back(Item("SendToBack", [this](TKromaF&, TSmartShapeGadget& g) { SendToBack(g); }));
  items_.push_back(Item("Delete Object", [this](TKromaF&, TSmartShapeGadget&) { DeleteSelection(); }));
  // Only top-level entries are counted, so HideFrom 0 hides the whole menu, and a value past the
  // end hides nothing.
  if (HideFrom >= 0)
    for (std::size_t i = static_cast<std::size_t>(HideFrom); i < items_.size(); ++i) items_[i].Visible = false;
}

// Radio items are checked when their caption equals the shape's mouse mode, brush style or pen
// style name, and the four toggles are matched by caption. sync is a std::function so that the
// lambda can call itself for submenus.
void TShapeController::SyncChecks(const TSmartShapeGadget& g) {
  const TSmartShape& s = g.Shape;
  const std::string names[] = {std::string(ShapeMouseModeName(s.MouseMode)), BrushStyleName(s.Brush.Style()),
                               PenStyleName(s.Pen.Style)};
  std::function<void(std::vector<TControllerItem>&)> sync = [&](std::vector<TControllerItem>& items) {
    for (TControllerItem& item : items) {
      if (item.RadioGroup != 0)
        item.Checked = std::find(std::begin(names), std::end(names), item.Caption) != std::end(names);
      if (item.Caption == "PolyLineMode") item.Checked = s.PolyLineMode;
      if (item.Caption == "Gradient") item.Checked = s.Gradient;
      if (item.Caption == "ActiveMouse") item.Checked = s.ActiveMouse;
      if (item.Caption == "Centered") item.Checked = s.CaptionCentered;
      sync(item.Items);
    }
  };
  sync(items_);
}

TControllerItem* TShapeController::Find(std::string_view path) { return FindIn(items_, path); }

bool TShapeController::HasItem(std::string_view path) const {
  const TControllerItem* item = FindIn(items_, path);
  return item && item->Run;
}

// Click throws for an unknown path and for separators and submenus, which have no Run; HasItem
// gives the same answer without throwing.
void TShapeController::Click(std::string_view path, TKromaF& f, TSmartShapeGadget& shape) {
  TControllerItem* item = Find(path);
  if (!item || !item->Run) throw Error("The shape menu has no item \"" + std::string(path) + "\"");
  item->Run(f, shape);
}

void TShapeController::Register(TSmartShapeGadget& shape) {
  // Registering the same shape twice keeps a single entry, but the shape's Controller is set each
  // time.
  if (std::find(shapes_.begin(), shapes_.end(), &shape) == shapes_.end()) shapes_.push_back(&shape);
  shape.Controller = this;
}

// A shape with no group toggles alone; a grouped shape selects or deselects its whole group. For
// shapes A and B in group "g", clicking A adds both A and B, and clicking B next removes both.
void TShapeController::ToggleSelection(TSmartShapeGadget& shape) {
  const std::string& group = shape.Shape.GroupName;
  auto selected = [&](TSmartShapeGadget* s) { return std::find(selection_.begin(), selection_.end(), s) != selection_.end(); };
  auto mark = [](TSmartShapeGadget* s, bool on) {
    s->Shape.Selected = on;
    s->Notify();
  };
  if (!selected(&shape)) {
    if (group.empty()) {
      mark(&shape, true);
      selection_.push_back(&shape);
      return;
    }
    for (TSmartShapeGadget* s : shapes_)
      if (s->Shape.GroupName == group && !selected(s)) {
        mark(s, true);
        selection_.push_back(s);
      }
    return;
  }
  // The loop walks backwards: erase returns the slot after the removed entry, and the next --it
  // steps to the earlier one, so no entry is skipped.
  for (auto it = selection_.end(); it != selection_.begin();) {
    --it;
    if ((group.empty() && *it == &shape) || (!group.empty() && (*it)->Shape.GroupName == group)) {
      mark(*it, false);
      it = selection_.erase(it);
    }
  }
}

// The other selected shapes follow by dx, dy. Then each other grouped shape whose GroupName equals
// one of the moved shape's connectors is stretched to meet the matching edge. N is tested first,
// then E, S and W, and only the first match applies.
void TShapeController::MovedBy(TSmartShapeGadget& shape, int dx, int dy) {
  for (TSmartShapeGadget* s : selection_)
    if (s != &shape) {
      s->SetBounds(s->Left + dx, s->Top + dy, s->Width(), s->Height());
      s->Notify();
    }
  const TSmartShape& a = shape.Shape;
  const int l = shape.Left, t = shape.Top, w = shape.Width(), h = shape.Height();
  for (TSmartShapeGadget* s : shapes_) {
    if (s == &shape || s->Shape.GroupName.empty()) continue;
    const std::string& g = s->Shape.GroupName;
    if (a.ConnectorN == g) {
      // For example, with s at Top 10 and t at 100, 15 < 100, so s gets height 90 and its bottom
      // meets t; a gap of 5 pixels or less is left alone.
      if (s->Top + 5 < t) s->SetBounds(s->Left, s->Top, s->Width(), t - s->Top);
    } else if (a.ConnectorE == g) {
      const int r = l + w, e = s->Left + s->Width();
      // For example, with l 0 and w 50, r is 50. A shape s at Left 80 and Width 40 gives e 120 and
      // becomes Left 50, Width 70, so its left edge meets r and its right edge stays.
      if (r - 1 < e - 5) s->SetBounds(r, s->Top, e - r, s->Height());
    } else if (a.ConnectorS == g) {
      const int b = t + h, e = s->Top + s->Height();
      if (b - 1 < e - 5) s->SetBounds(s->Left, b, s->Width(), e - b);
    } else if (a.ConnectorW == g) {
      if (s->Left + 5 < l) s->SetBounds(s->Left, s->Top, l - s->Left, s->Height());
    }
    // Notify is called for every grouped shape visited, even when no connector matched.
    s->Notify();
  }
}

void TShapeController::Align(TAlign how) {
  // The first selected shape is the reference and is never moved.
  if (selection_.size() < 2) return;
  const TSmartShapeGadget& first = *selection_.front();
  for (std::size_t i = 1; i < selection_.size(); ++i) {
    TSmartShapeGadget& s = *selection_[i];
    int left = s.Left, top = s.Top, width = s.Width(), height = s.Height();
    switch (how) {
      case TAlign::Top: top = first.Top; break;
      case TAlign::Left: left = first.Left; break;
      // For example, with first at Left 10 and Width 100, a shape 30 wide goes to Left 80, so both
      // right edges are at 110.
      case TAlign::Right: left = first.Left + first.Width() - s.Width(); break;
      case TAlign::Bottom: top = first.Top + first.Height() - s.Height(); break;
      case TAlign::EqualHeight: height = first.Height(); break;
      case TAlign::EqualWidth: width = first.Width(); break;
    }
    s.SetBounds(left, top, width, height);
    s.Notify();
  }
}

void TShapeController::BringToFront(TSmartShapeGadget& shape) {
  // The new Z is one above the highest Z among registered shapes, this shape included; for
  // example, Zs 2, 5 and 3 give 6. An unregistered shape still gets the new Z but is not added to
  // shapes_.
  int top = shape.Z;
  for (const TSmartShapeGadget* s : shapes_) top = std::max(top, s->Z + 1);
  shape.Z = top;
  if (auto it = std::find(shapes_.begin(), shapes_.end(), &shape); it != shapes_.end()) {
    shapes_.erase(it);
    shapes_.push_back(&shape);
  }
  shape.Notify();
}

void TShapeController::SendToBack(TSmartShapeGadget& shape) {
  int bottom = shape.Z;
  // Mirrors BringToFront: one below the lowest registered Z, with the pointer moved to the front
  // of shapes_.
  for (const TSmartShapeGadget* s : shapes_) bottom = std::min(bottom, s->Z - 1);
  shape.Z = bottom;
  if (auto it = std::find(shapes_.begin(), shapes_.end(), &shape); it != shapes_.end()) {
    shapes_.erase(it);
    shapes_.insert(shapes_.begin(), &shape);
  }
  shape.Notify();
}

// Registered shapes are hidden rather than removed, and their pointers stay in shapes_; every
// entry is unselected and notified.
void TShapeController::DeleteSelection() {
  for (TSmartShapeGadget* s : selection_) {
    s->Shape.Selected = false;
    if (std::find(shapes_.begin(), shapes_.end(), s) != shapes_.end()) s->Visible = false;
    s->Notify();
  }
  selection_.clear();
}

// These are the only names Get and Set accept; any other name throws.
std::vector<std::string> TShapeController::Properties() const {
  return {"UserShapes", "BrushColor", "GradientColor", "BackColor", "MouseMode", "MouseModeController",
          "MouseGrid", "MouseGridSize"};
}

Variant TShapeController::Get(std::string_view p) const {
  if (p == "UserShapes") {
    std::string text;
    // The lines are joined with "\n" and no trailing newline, in the form Set reads back.
    for (const std::string& line : UserShapes) text += (text.empty() ? "" : "\n") + line;
    return Variant(text);
  }
  if (p == "BrushColor") return Variant(HashColor(BrushColor));
  if (p == "GradientColor") return Variant(HashColor(GradientColor));
  if (p == "BackColor") return Variant(HashColor(BackColor));
  if (p == "MouseMode") return Variant(std::string(ShapeMouseModeName(FMouseMode)));
  if (p == "MouseModeController") return Variant(FMouseModeController);
  if (p == "MouseGrid") return Variant(FMouseGrid);
  if (p == "MouseGridSize") return Variant(FMouseGridSize);
  throw Error(Name() + " has no property \"" + std::string(p) + "\"");
}

void TShapeController::Set(std::string_view p, const Variant& v) {
  auto color = [&](TColor& c) { c = GadgetColorArg(Name(), v); };
  if (p == "UserShapes") {
    UserShapes.clear();
    const std::string text = v.ToString();
    std::size_t from = 0;
    // Lines are split on "\n", a trailing "\r" is dropped and empty lines are skipped; for
    // example, "a=1\r\n\nb=2" gives "a=1" and "b=2".
    while (from < text.size()) {
      // min turns npos into text.size(), so a last line without a newline is taken whole.
      const std::size_t end = std::min(text.find('\n', from), text.size());
      std::string line = text.substr(from, end - from);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty()) UserShapes.push_back(std::move(line));
      from = end + 1;
    }
  } else if (p == "BrushColor") {
    color(BrushColor);
  } else if (p == "GradientColor") {
    color(GradientColor);
  } else if (p == "BackColor") {
    color(BackColor);
  } else if (p == "MouseMode") {
    const auto mode = ShapeMouseModeByName(v.ToString());
    if (!mode) throw Error(Name() + ": unknown mouse mode \"" + v.ToString() + "\"");
    FMouseMode = *mode;
    // The mouse settings return early and skip Rebuild, since neither LayOut nor PaintIcons reads
    // them.
    return;
  } else if (p == "MouseModeController") {
    FMouseModeController = v.ToBool();
    return;
  } else if (p == "MouseGrid") {
    FMouseGrid = v.ToBool();
    return;
  } else if (p == "MouseGridSize") {
    FMouseGridSize = v.ToInt();
    return;
  } else {
    throw Error(Name() + " is a menu: it has no property \"" + std::string(p) + "\"");
  }
  Rebuild();  // the icons and the user figures follow the settings
}

}  // namespace kroma
