/*
 * Holds a tool window's controls as a flat list looked up by name, and the scripted operations on
 * them. Set, Click and Mouse each build a script line for the Recorder, check the control's kind
 * and enabled state, change it, and call Notify so the view redraws that control before its
 * handler runs. The program's own code changes controls through SetRange, SetPositionQuietly,
 * SetCaption, SetPicture, SetColor and SetEnabled, which notify but fire no OnChange or OnClick.
 * Tree nodes are addressed by slash-joined caption paths from NodePath and FindNode.
 */
#include "editor/windows/ToolWindow.h"

#include <algorithm>
#include <utility>

#include "core/Error.h"
#include "editor/Recorder.h"

namespace kroma {

// Used in error messages. An unlisted kind falls back to "control".
const char* ControlKindName(TControlKind kind) {
  switch (kind) {
    case TControlKind::ScrollBar: return "scroll bar";
    case TControlKind::CheckBox: return "check box";
    case TControlKind::Edit: return "edit";
    case TControlKind::Label: return "label";
    case TControlKind::Tree: return "tree";
    case TControlKind::Button: return "button";
    case TControlKind::Picture: return "picture";
    case TControlKind::MenuItem: return "menu item";
    case TControlKind::SpinEdit: return "spin edit";
    case TControlKind::ColorGrid: return "colour grid";
    case TControlKind::Grid: return "grid";
  }
  return "control";
}

TToolControl ButtonControl(std::string name, std::string caption) {
  TToolControl c;
  c.Name = std::move(name);
  c.Kind = TControlKind::Button;
  c.Caption = std::move(caption);
  return c;
}

TToolControl RangeControl(TControlKind kind, std::string name, std::string caption, int min, int max, int position) {
  TToolControl c;
  c.Name = std::move(name);
  c.Kind = kind;
  c.Caption = std::move(caption);
  c.Min = min;
  c.Max = max;
  c.Position = position;
  return c;
}

TToolControl ColorGridControl(std::string name, std::string caption, std::vector<TColor> colors, int chosen) {
  // The range 0 to size - 1 makes Position an index into Swatches.
  TToolControl c = RangeControl(TControlKind::ColorGrid, std::move(name), std::move(caption), 0,
                                static_cast<int>(colors.size()) - 1, chosen);
  c.Swatches = std::move(colors);
  return c;
}

// Control throws for an unknown name before anything is notified.
void TToolWindow::ShowAgain(std::string_view control) { Notify(Control(control).Name); }

TToolWindow::TToolWindow(std::string className, std::string caption)
    : className_(std::move(className)), caption_(std::move(caption)) {}

TToolWindow::~TToolWindow() = default;

void TToolWindow::SetTitle(std::string caption) {
  caption_ = std::move(caption);
  Notify("");
}

void TToolWindow::Show() {
  visible_ = true;
  Notify("");
}

void TToolWindow::Close() {
  // The close is recorded before OnClose runs and the window is hidden.
  TRecordedAction recorded(Recorder, [this] { return WindowCall() + ".close();"; });
  OnClose();
  visible_ = false;
  Notify("");
}

std::vector<std::string> TToolWindow::ControlNames() const {
  std::vector<std::string> names;
  for (const auto& c : controls_) names.push_back(c->Name);
  return names;
}

TToolControl& TToolWindow::Control(std::string_view name) {
  // The const lookup is reused. The const_cast is sound because *this is not const here.
  return const_cast<TToolControl&>(std::as_const(*this).Control(name));
}

const TToolControl& TToolWindow::Control(std::string_view name) const {
  for (const auto& c : controls_)
    if (c->Name == name) return *c;
  // An unknown name throws an Error that names the window class.
  throw Error(className_ + " has no control \"" + std::string(name) + "\"");
}

TToolControl& TToolWindow::Add(TToolControl control) {
  // Names are unique, so every lookup by name finds exactly one control.
  for (const auto& c : controls_)
    if (c->Name == control.Name) throw Error(className_ + ": a second control named \"" + control.Name + "\"");
  // Each control sits behind a unique_ptr, so references returned here stay valid when later Adds
  // grow the vector. Constructors rely on this when they set handlers on the returned reference.
  controls_.push_back(std::make_unique<TToolControl>(std::move(control)));
  return *controls_.back();
}

TToolControl& TToolWindow::Expect(std::string_view name, std::initializer_list<TControlKind> kinds,
                                  const char* action) {
  TToolControl& c = Control(name);
  // The Error names the control's actual kind and the action that was refused.
  if (std::find(kinds.begin(), kinds.end(), c.Kind) == kinds.end())
    throw Error(className_ + ": " + c.Name + " is a " + ControlKindName(c.Kind) + ", which cannot be " + action);
  return c;
}

void TToolWindow::Notify(const std::string& control) {
  // A window with no Changed callback skips notification.
  if (Changed) Changed(control);
}

Variant TToolWindow::Get(std::string_view name) const {
  const TToolControl& c = Control(name);
  switch (c.Kind) {
    case TControlKind::ScrollBar:
    case TControlKind::SpinEdit:
    case TControlKind::ColorGrid: return Variant(c.Position);
    case TControlKind::CheckBox: return Variant(c.Checked);
    case TControlKind::Edit:
    case TControlKind::Label: return Variant(c.Text);
    // A tree yields the chosen node's path, or an empty string when none is chosen.
    case TControlKind::Tree: return Variant(c.Selected < 0 ? std::string() : NodePath(c, c.Selected));
    case TControlKind::Button:
    case TControlKind::MenuItem: return Variant(c.Caption);
    case TControlKind::Picture:
      // A picture yields its size as text, for example "640 x 480".
      return Variant(std::to_string(c.Picture.Width()) + " x " + std::to_string(c.Picture.Height()));
    // Grid cells are joined with commas, the same format that Set splits.
    case TControlKind::Grid: {
      std::string text;
      for (std::size_t i = 0; i < c.Cells.size(); ++i) {
        if (i) text += ',';
        text += c.Cells[i];
      }
      return Variant(text);
    }
  }
  return {};
}

std::string TToolWindow::WindowCall() const { return "app.window(" + JsString(className_) + ")"; }

void TToolWindow::Set(std::string_view name, const Variant& value) {
  TRecordedAction recorded(Recorder, [this, name = std::string(name), value] {
    return WindowCall() + ".set(" + JsString(name) + ", " + JsLiteral(value) + ");";
  });
  TToolControl& c = Expect(
      name,
      {TControlKind::ScrollBar, TControlKind::CheckBox, TControlKind::Edit, TControlKind::Tree, TControlKind::SpinEdit,
       TControlKind::ColorGrid, TControlKind::Grid},
      "set");
  // Disabled controls refuse scripted changes. Convert's button, for instance, stays disabled
  // while a conversion runs.
  if (!c.Enabled) throw Error(className_ + ": " + c.Name + " is disabled");
  bool changed = false;
  switch (c.Kind) {
    case TControlKind::ScrollBar: {
      // Scroll bars clamp out-of-range values, so 300 on a 0 to 255 bar becomes 255. Spin edits
      // and colour grids throw instead.
      const int position = std::clamp(value.ToInt(), c.Min, c.Max);
      changed = position != c.Position;
      c.Position = position;
      break;
    }
    case TControlKind::SpinEdit:
    case TControlKind::ColorGrid: {
      const int position = value.ToInt();
      if (position < c.Min || position > c.Max)
        throw Error(className_ + ": " + c.Name + " takes " + std::to_string(c.Min) + " .. " + std::to_string(c.Max));
      changed = position != c.Position;
      c.Position = position;
      break;
    }
    case TControlKind::CheckBox: {
      const bool checked = value.ToBool();
      changed = checked != c.Checked;
      c.Checked = checked;
      break;
    }
    case TControlKind::Edit: {
      std::string text = value.ToString();
      changed = text != c.Text;
      c.Text = std::move(text);
      break;
    }
    case TControlKind::Grid: {
      std::vector<std::string> cells;
      const std::string text = value.ToString();
      // Splits on every comma. "a,,b" gives three cells, one of them empty, and "" gives a single
      // empty cell.
      for (std::size_t from = 0;;) {
        const std::size_t comma = text.find(',', from);
        cells.push_back(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) break;
        from = comma + 1;
      }
      // The grid's cell count is fixed. Any other count throws before anything changes.
      if (cells.size() != c.Cells.size())
        throw Error(className_ + ": " + c.Name + " takes " + std::to_string(c.Cells.size()) + " cells");
      changed = cells != c.Cells;
      c.Cells = std::move(cells);
      break;
    }
    case TControlKind::Tree: {
      const std::string path = value.ToString();
      const int node = FindNode(c, path);
      if (node < 0) throw Error(className_ + ": " + c.Name + " has no node \"" + path + "\"");
      c.Selected = node;
      changed = true;  // a click on a node is always a click
      break;
    }
    default: break;
  }
  // The view is notified even when nothing changed, and before the handler runs.
  Notify(c.Name);
  if (changed && c.OnChange) c.OnChange();
}

void TToolWindow::Click(std::string_view name) {
  TRecordedAction recorded(Recorder, [this, name = std::string(name)] {
    return WindowCall() + ".click(" + JsString(name) + ");";
  });
  TToolControl& c = Expect(name, {TControlKind::Button, TControlKind::MenuItem, TControlKind::CheckBox}, "clicked");
  if (!c.Enabled) throw Error(className_ + ": " + c.Name + " is disabled");
  if (c.Kind == TControlKind::CheckBox) {
    // A check-box click becomes a Set of the opposite value, so it passes the same checks and
    // fires OnChange.
    Set(name, Variant(!c.Checked));
    return;
  }
  if (c.OnClick) c.OnClick();
}

void TToolWindow::Mouse(std::string_view name, TMousePhase phase, int x, int y, TMouseButton button,
                        TShiftState shift) {
  TRecordedAction recorded(Recorder, [=, this, name = std::string(name)] {
    const char* phaseName = phase == TMousePhase::Down ? "\"down\"" : phase == TMousePhase::Move ? "\"move\"" : "\"up\"";
    return WindowCall() + ".mouse(" + JsString(name) + ", " + phaseName + ", " + std::to_string(x) + ", " +
           std::to_string(y) + ", " + std::string(ButtonText(button)) + ", " + std::string(KeysText(shift)) + ");";
  });
  TToolControl& c = Expect(name, {TControlKind::Picture}, "drawn on");
  // Only picture controls take mouse input. A picture with no OnMouse ignores it.
  if (c.OnMouse) c.OnMouse(phase, x, y, button, shift);
}

const TBitmap& TToolWindow::Picture(std::string_view name) const {
  const TToolControl& c = Control(name);
  if (c.Kind != TControlKind::Picture) throw Error(className_ + ": " + c.Name + " is not a picture");
  return c.Picture;
}

void TToolWindow::SetRange(std::string_view bar, int min, int max, int position) {
  TToolControl& c = Expect(bar, {TControlKind::ScrollBar, TControlKind::SpinEdit}, "given a range");
  c.Min = min;
  // A max below min is raised to min, so the clamp below always has a valid range.
  c.Max = std::max(min, max);
  c.Position = std::clamp(position, c.Min, c.Max);
  Notify(c.Name);
}

void TToolWindow::SetPositionQuietly(std::string_view bar, int position) {
  TToolControl& c = Expect(bar, {TControlKind::ScrollBar, TControlKind::SpinEdit}, "moved");
  // The position is clamped to the control's range, and OnChange is not fired.
  c.Position = std::clamp(position, c.Min, c.Max);
  Notify(c.Name);
}

void TToolWindow::SetCaption(std::string_view control, std::string caption) {
  TToolControl& c = Control(control);
  c.Caption = std::move(caption);
  // Labels display Text, so the caption is copied into it.
  if (c.Kind == TControlKind::Label) c.Text = c.Caption;
  Notify(c.Name);
}

void TToolWindow::SetPicture(std::string_view picture, TBitmap bitmap) {
  TToolControl& c = Expect(picture, {TControlKind::Picture}, "given a picture");
  c.Picture = std::move(bitmap);
  Notify(c.Name);
}

void TToolWindow::SetColor(std::string_view button, TColor color) {
  TToolControl& c = Control(button);
  c.Color = color;
  Notify(c.Name);
}

void TToolWindow::SetEnabled(std::string_view control, bool enabled) {
  TToolControl& c = Control(control);
  c.Enabled = enabled;
  Notify(c.Name);
}

std::string TToolWindow::NodePath(const TToolControl& tree, int node) const {
  std::string path;
  // Walks up the parents until it reaches -1 or an out-of-range index. A size node gives
  // "Optimized (256 colors)/64 colors".
  for (int n = node; n >= 0 && n < static_cast<int>(tree.Nodes.size());
       n = tree.Nodes[static_cast<std::size_t>(n)].Parent) {
    const std::string& caption = tree.Nodes[static_cast<std::size_t>(n)].Caption;
    path = path.empty() ? caption : caption + "/" + path;
  }
  return path;
}

int TToolWindow::FindNode(const TToolControl& tree, std::string_view path) const {
  // A linear search that returns the first node whose path matches, so duplicate paths always
  // resolve to the earliest node.
  for (int n = 0; n < static_cast<int>(tree.Nodes.size()); ++n)
    if (NodePath(tree, n) == path) return n;
  return -1;
}

}  // namespace kroma
