/*
 * Checks and stores command rows, finds them by id and runs them. RunCommand hands the recorder a
 * function that builds the script line, sets up a flush of the editor's changes that runs even
 * when the command throws, then widens the image and clears the upper vector state before calling
 * the row's Run. SplitPath and CaptionOf take apart the '/'-joined menu paths.
 */
#include "editor/Commands.h"

#include "core/Error.h"
#include "core/VectorState.h"
#include "editor/KromaF.h"
#include "editor/Modules.h"
#include "editor/gadgets/Gadget.h"

namespace kroma {
namespace {

// A gadget's menu item acts on the gadget its menu was opened on: a replay
// opens that gadget's menu.
std::string RecordedCommand(const TKromaF& editor, const TCommand& command, const std::string& popup) {
  // SplitPath always returns at least one part, so front() is the path's root, with accelerator
  // marks kept.
  const std::string root = SplitPath(command.Path).front();
  const TGadget* gadget = popup.empty() ? nullptr : editor.Gadgets().Find(popup);
  constexpr std::string_view kSuffix = "Click";
  // The line names the gadget only when the popup names a gadget that is found, the command's root
  // is that gadget's menu, and the id ends in "Click". For example, "Font1Click" becomes
  // click("Font1"); every other case records the full id.
  if (gadget && gadget->PopupMenu() == root && command.Id.ends_with(kSuffix))
    return "app.gadget(" + JsString(popup) + ").click(" +
           JsString(std::string_view(command.Id).substr(0, command.Id.size() - kSuffix.size())) + ");";
  return "app.command(" + JsString(command.Id) + ");";
}

}  // namespace

void TCommandTable::Add(TCommand command) {
  if (command.Id.empty()) throw Error("A command needs an id");
  if (command.Path.empty()) throw Error("The command " + command.Id + " needs a menu path");
  if (!command.Run) throw Error("The command " + command.Id + " does nothing");
  if (command.Shortcut.empty() && !command.OtherShortcut.empty())
    throw Error("The command " + command.Id + " has a second shortcut and no first");
  auto taken = [](const TCommand& row, const std::string& key) {
    return !key.empty() && (row.Shortcut == key || row.OtherShortcut == key);
  };
  // The new row is appended only after every check passes, so a throw leaves the table unchanged.
  // Paths are compared exactly, so "&File/Exit" and "File/E&xit" count as different.
  for (const TCommand& row : rows_) {
    if (row.Id == command.Id) throw Error("Two commands have the id " + command.Id);
    if (row.Path == command.Path) throw Error("The commands " + row.Id + " and " + command.Id + " share a menu path");
    // Both keys of the new row are checked against both keys of each old row, so one row's second
    // shortcut cannot be another row's first.
    for (const std::string& key : {command.Shortcut, command.OtherShortcut})
      if (taken(row, key)) throw Error("The commands " + row.Id + " and " + command.Id + " share the shortcut " + key);
  }
  rows_.push_back(std::move(command));
}

const TCommand* TCommandTable::Find(std::string_view id) const {
  for (const TCommand& row : rows_)
    if (row.Id == id) return &row;
  return nullptr;
}

void RunCommand(TKromaF& editor, std::string_view id) {
  const TCommand* command = EditorCommands().Find(id);
  if (!command) throw Error("Unknown command \"" + std::string(id) + "\"");
  TRecordedAction recorded(&editor.Recorder, [&editor, command, popup = editor.FPopupComponent] {
    return RecordedCommand(editor, *command, popup);
  });
  // Flush is declared after recorded, so it is destroyed first. It runs whether Run returns or
  // throws, and also when the widening or the state clearing throws.
  struct Flush {
    TKromaF& editor;
    ~Flush() { editor.FlushChanges(); }
  } flush{editor};
  if (!command->KeepsPixelFormat) editor.WidenImageTo24();
  ClearUpperVectorState();
  command->Run(editor);
}

void TCommandTable::MarkAllKeepPixelFormat() {
  for (TCommand& row : rows_) row.KeepsPixelFormat = true;
}

std::vector<std::string> SplitPath(std::string_view path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    std::size_t slash = path.find('/', start);
    // Empty parts are kept: "a//b" gives "a", "", "b", and a trailing '/' gives a final empty
    // part.
    parts.emplace_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return parts;
}

std::string CaptionOf(std::string_view path) {
  // Only the text after the last '/' counts. A lone '&' is dropped, "&&" keeps one '&', and a
  // trailing '&' is dropped.
  std::string_view last = path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1);
  std::string caption;
  for (std::size_t i = 0; i < last.size(); ++i) {
    if (last[i] == '&') {
      if (i + 1 < last.size() && last[i + 1] == '&') {
        caption += '&';
        ++i;
      }
      continue;
    }
    caption += last[i];
  }
  return caption;
}

}  // namespace kroma
