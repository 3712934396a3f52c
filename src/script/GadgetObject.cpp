// app.gadget(NAME): a gadget of the main window for scripts, by its
// component name: its published properties, its popup menu's items by
// component name, and the mouse on it (a double click paints a label).
// A double click on a gadget without a double-click command does nothing.
#include "core/Error.h"
#include "editor/Commands.h"
#include "editor/KromaF.h"
#include "editor/Modules.h"
#include "editor/gadgets/Gadget.h"
#include "parsers/StringHelpers.h"
#include "script/MouseArgs.h"
#include "script/ScriptObjects.h"

namespace kroma {

// Builds the script object for one gadget; it keeps only the editor reference and the name, so the
// editor must outlive the object.
TScriptObject MakeGadgetObject(TKromaF& f, const std::string& name) {
  f.Gadgets().Get(name);  // an unknown gadget fails at once
  TScriptObject g;
  g.Name = "gadget " + name;
  // Each member's body is wrapped by OnEditor, gets the gadget looked up by name again at every
  // call, and is followed by FlushChanges so the view shows what the call changed; a body that
  // throws skips the flush.
  auto member = [&f, name](std::string memberName, std::vector<std::string> params, std::size_t required,
                           std::function<TScriptResult(TGadget&, const TScriptCall&)> body) {
    return TScriptMember{.Name = std::move(memberName),
                         .Kind = TMemberKind::Method,
                         .Params = std::move(params),
                         .Required = required,
                         .Call = OnEditor([&f, name, body = std::move(body)](const TScriptCall& c) {
                           TScriptResult result = body(f.Gadgets().Get(name), c);
                           f.FlushChanges();
                           return result;
                         })};
  };
  // Returns the gadget's published property names as a script array.
  g.Members.push_back(member("properties", {}, 0, [](TGadget& gadget, const TScriptCall&) {
    std::vector<Variant> names;
    for (const std::string& n : gadget.Properties()) names.emplace_back(n);
    return TScriptResult::ArrayOf(std::move(names));
  }));
  g.Members.push_back(member("get", {"property"}, 1, [](TGadget& gadget, const TScriptCall& c) {
    return TScriptResult::Of(gadget.Get(c.String(0)));
  }));
  // The property name and the script's value go to the gadget as they are; an error the gadget
  // throws reaches the script.
  g.Members.push_back(member("set", {"property", "value"}, 2, [](TGadget& gadget, const TScriptCall& c) {
    gadget.Set(c.String(0), c.Value(1));
    return TScriptResult{};
  }));
  // An item of the gadget's popup menu, by its component name ("PaintLines1").
  g.Members.push_back(member("click", {"item"}, 1, [&f](TGadget& gadget, const TScriptCall& c) {
    // The gadget is named as the popup's owner before its menu is tried, so whatever the item runs
    // acts on this gadget.
    f.FPopupComponent = gadget.Name();
    if (ClickGadgetMenuItem(f, gadget, c.String(0))) return TScriptResult{};
    // No such item on the gadget's own menu: fall back to the editor command named after the item
    // plus "Click", so "PaintLines1" looks up "PaintLines1Click".
    const std::string id = c.String(0) + "Click";
    const TCommand* command = EditorCommands().Find(id);
    // The command counts only when the first part of its path is this gadget's popup menu; an item
    // of another menu is refused.
    if (!command || SplitPath(command->Path).front() != gadget.PopupMenu())
      throw Error(gadget.Name() + "'s menu has no item \"" + c.String(0) + "\"");
    f.FPopupComponent = gadget.Name();
    RunCommand(f, id);
    return TScriptResult{};
  }));
  g.Members.push_back(member("mouse", {"phase", "x", "y", "button", "mods"}, 3,
                             [&f](TGadget& gadget, const TScriptCall& c) {
                               // The phase ignores case, so "DblClick" matches too; x and y are
                               // read, and so required, for every phase.
                               const std::string phase = ToLowerAscii(c.String(0));
                               const int x = c.Int(1), y = c.Int(2);
                               if (phase == "dblclick") {
                                 const std::string command = gadget.DoubleClickCommand();
                                 if (command.empty()) return TScriptResult{};
                                 f.FPopupComponent = gadget.Name();
                                 RunCommand(f, command);
                               } else if (phase == "down" || phase == "move" || phase == "up") {
                                 const TMousePhase p = phase == "down"   ? TMousePhase::Down
                                                       : phase == "move" ? TMousePhase::Move
                                                                         : TMousePhase::Up;
                                 // Button and modifier keys come from the optional fourth and
                                 // fifth arguments through the MouseArgs helpers.
                                 gadget.Mouse(p, x, y, MouseButtonArg(c, 3), KeysArg(c, 4));
                               } else {
                                 // Any other phase is an error that lists all four accepted
                                 // phases.
                                 throw Error("phase: unknown phase \"" + c.String(0) +
                                             "\"; use down, move, up or dblclick");
                               }
                               return TScriptResult{};
                             }));
  return g;
}

}  // namespace kroma
