// app.window(NAME): a tool window for scripts, by its class name, with its
// controls by component name. Every call runs on the editor's thread and
// waits for the window's renders, so that what a script reads next is what
// the user would see after the same action.

#include "core/Bitmap.h"
#include "core/ColorText.h"
#include "core/Error.h"
#include "editor/BackgroundWork.h"
#include "editor/Desktop.h"
#include "editor/KromaF.h"
#include "editor/windows/ToolWindow.h"
#include "editor/windows/ToolWindows.h"
#include "files/ImageFiles.h"
#include "parsers/StringHelpers.h"
#include "script/MouseArgs.h"
#include "script/ScriptObjects.h"

namespace kroma {
namespace {

// Maps a mouse-phase argument, in any case, to its TMousePhase; anything else fails with the
// parameter's own name first, as in phase: unknown phase "drag".
TMousePhase PhaseOf(const TScriptCall& c, std::size_t i) {
  const std::string name = ToLowerAscii(c.String(i));
  if (name == "down") return TMousePhase::Down;
  if (name == "move") return TMousePhase::Move;
  if (name == "up") return TMousePhase::Up;
  throw Error(c.ParamName(i) + ": unknown phase \"" + c.String(i) + "\"; use down, move or up");
}

}  // namespace

// Builds the script object for one tool window; it keeps only the editor reference and the class
// name, so the editor must outlive the object.
TScriptObject MakeWindowObject(TKromaF& f, const std::string& className) {
  TScriptObject w;
  w.Name = "window " + className;
  // The window's own work, then its renders; then the view is told.
  auto member = [&f, className](std::string name, std::vector<std::string> params, std::size_t required,
                                std::function<TScriptResult(TToolWindow&, const TScriptCall&)> body) {
    return TScriptMember{.Name = std::move(name),
                         .Kind = TMemberKind::Method,
                         .Params = std::move(params),
                         .Required = required,
                         .Call = OnEditor([&f, className, body = std::move(body)](const TScriptCall& c) {
                           // The window is looked up by class name at every call, not once when
                           // the object is made.
                           TToolWindow& window = f.Windows().Get(className);
                           // Waiting first lets the body act on a window whose earlier background
                           // work has finished; waiting again afterwards means the renders this
                           // call started are done before the script reads anything. A body that
                           // throws skips the second wait and the flush.
                           f.Desktop.Background().Wait();
                           TScriptResult result = body(window, c);
                           f.Desktop.Background().Wait();
                           f.FlushChanges();
                           return result;
                         })};
  };
  // Returns the names of the window's controls as a script array.
  w.Members.push_back(member("controls", {}, 0, [](TToolWindow& window, const TScriptCall&) {
    std::vector<Variant> names;
    for (const std::string& n : window.ControlNames()) names.emplace_back(n);
    return TScriptResult::ArrayOf(std::move(names));
  }));
  w.Members.push_back(member("get", {"control"}, 1, [](TToolWindow& window, const TScriptCall& c) {
    return TScriptResult::Of(window.Get(c.String(0)));
  }));
  // Controls are named by component name; the script's value is handed to the window as it is.
  w.Members.push_back(member("set", {"control", "value"}, 2, [](TToolWindow& window, const TScriptCall& c) {
    window.Set(c.String(0), c.Value(1));
    return TScriptResult{};
  }));
  w.Members.push_back(member("click", {"control"}, 1, [](TToolWindow& window, const TScriptCall& c) {
    window.Click(c.String(0));
    return TScriptResult{};
  }));
  // Control, phase, x and y are required; button and mods are optional and read by the MouseArgs
  // helpers.
  w.Members.push_back(member("mouse", {"control", "phase", "x", "y", "button", "mods"}, 4,
                             [](TToolWindow& window, const TScriptCall& c) {
                               window.Mouse(c.String(0), PhaseOf(c, 1), c.Int(2), c.Int(3), MouseButtonArg(c, 4),
                                            KeysArg(c, 5));
                               return TScriptResult{};
                             }));
  w.Members.push_back(member("pixel", {"control", "x", "y"}, 3, [](TToolWindow& window, const TScriptCall& c) {
    // The pixel is read from the control's picture, in that picture's own coordinates.
    const TColor color = window.Picture(c.String(0)).GetPixel(c.Int(1), c.Int(2));
    // clNone from GetPixel comes back as an empty string; any other colour as the text HashColor
    // makes of it.
    if (color == clNone) return TScriptResult::Of(Variant(std::string()));
    return TScriptResult::Of(Variant(HashColor(color)));
  }));
  w.Members.push_back(member("save", {"control", "path"}, 2, [](TToolWindow& window, const TScriptCall& c) {
    const TBitmap& picture = window.Picture(c.String(0));
    // An empty picture is refused before any file is written.
    if (picture.Empty()) throw Error(c.String(0) + " holds no picture");
    SaveImageFile(c.String(1), picture, false);
    return TScriptResult{};
  }));
  w.Members.push_back(member("close", {}, 0, [](TToolWindow& window, const TScriptCall&) {
    window.Close();
    return TScriptResult{};
  }));
  // Reports whether the window is showing, as a boolean.
  w.Members.push_back(member("visible", {}, 0, [](TToolWindow& window, const TScriptCall&) {
    return TScriptResult::Of(Variant(window.Visible()));
  }));
  return w;
}

}  // namespace kroma
