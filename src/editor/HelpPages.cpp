/*
 * Builds the help window's Markdown pages from data the program already holds. HelpTopics lists
 * the page keys in display order. HelpPage dispatches on a key to one builder: command pages
 * filter the command table by path root, window pages read a tool window's caption and controls,
 * and script pages cut sections out of scripting.md in the app folder. HelpSearch filters the same
 * command rows and window topics by a lowercased substring. Cell and CommandRow format every table
 * cell and list item, so the escaping stays the same on every page.
 */
#include "editor/HelpPages.h"

#include <fstream>
#include <sstream>

#include "core/Error.h"
#include "editor/CommandHelp.h"
#include "editor/Commands.h"
#include "editor/KromaF.h"
#include "editor/Modules.h"
#include "editor/gadgets/Gadget.h"
#include "editor/help/HelpLines.h"
#include "editor/windows/ToolWindow.h"
#include "editor/windows/ToolWindows.h"
#include "parsers/StringHelpers.h"

namespace kroma {
namespace {

// The roots that are not in the menu bar, as people know them.
struct TRootName {
  // Root is the first path segment exactly as stored in a command path; Shown is the text
  // ShownPath puts in its place.
  std::string_view Root, Shown;
};
// ShownPath scans this table linearly, and a '@' root that is not listed shows as its raw text.
constexpr TRootName kRootNames[] = {
    {"@toolbar", "Tool bar"},
    {"@shapes", "Tool bar > Tools"},
    {"@linewidth", "Tool bar > Line width"},
    {"@brushstyle", "Tool bar > Brush style"},
    {"@penmodes", "Tool bar > Pen mode"},
    {"@copymodes", "Tool bar > Copy mode"},
    {"@effects", "Tool bar > Effects"},
    {"@floodrange", "Tool bar > Flood range"},
    {"@patpopup", "Pattern list menu"},
    {"@kelShapeController1", "Smart shape menu"},
    {"@Gradpop", "Gradient text menu"},
    {"@Labelpop", "Label menu"},
    {"@butpop", "Button menu"},
    {"@imgpop", "Image gadget menu"},
    {"@shapepop", "Shape gadget menu"},
};

// The pages of commands: the menu bar's menus, then the tool bar's and the
// gadgets' menus, each a page.
struct TCommandPage {
  std::string_view Key, Title;
  // A command lands on this page when the first segment of its path equals one of these roots.
  std::vector<std::string_view> Roots;
};
// Built once on the first call; HelpTopics lists the pages in this order, and HelpPage finds a
// page by its Key.
const std::vector<TCommandPage>& CommandPages() {
  static const std::vector<TCommandPage> pages = {
      {"menu/File", "File menu", {"&File"}},
      {"menu/Edit", "Edit menu", {"&Edit"}},
      {"menu/View", "View menu", {"&View"}},
      {"menu/Image", "Image menu", {"&Image"}},
      {"menu/Range", "Range menu", {"&Range"}},
      {"menu/Gadgets", "Gadgets menu", {"&Gadgets"}},
      {"menu/Options", "Options menu", {"&Options"}},
      {"menu/Help", "Help menu", {"&Help"}},
      {"menu/toolbar",
       "Tool bar and tools",
       {"@toolbar", "@shapes", "@linewidth", "@brushstyle", "@penmodes", "@copymodes", "@effects", "@floodrange",
        "@patpopup"}},
      {"menu/gadgets", "Gadget menus", {"@kelShapeController1", "@Gradpop", "@Labelpop", "@butpop", "@imgpop", "@shapepop"}},
  };
  return pages;
}

// For "&Image/Blur/Gaussian" this gives "&Image"; a path with no '/' is returned whole, because
// find gives npos and substr then takes the rest.
std::string_view RootOf(std::string_view path) { return path.substr(0, path.find('/')); }

// Text as it stands in Markdown: its marks escaped, on one line (table
// cells and list items hold no line breaks).
std::string Cell(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') {
      out += ' ';
      continue;
    }
    if (std::string_view("\\`*_[]<|").find(c) != std::string_view::npos) out += '\\';
    out += c;
  }
  return out;
}

// One command as a list item (a page of a hundred rows renders at once as
// a list, slowly as a table): its path, id, shortcut and help line.
std::string CommandRow(const TCommand& c) {
  // For example "- **Image > Frames > Go** `Go1Click` (Ctrl+G): help text", and a row without a
  // shortcut has no parentheses. The id sits in backticks and is not escaped.
  std::string row = "- **" + Cell(ShownPath(c.Path)) + "** `" + c.Id + "`";
  if (!c.Shortcut.empty()) row += " (" + Cell(c.Shortcut) + ")";
  return row + ": " + Cell(CommandHelpLine(c.Id)) + "\n";
}

std::string ReadText(const std::string& path) {
  // Binary mode keeps the file's bytes as they are. A file that cannot be opened gives an empty
  // string, which callers treat as a missing file.
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The part of a Markdown text from the line `heading` to the next heading
// of its level or higher.
std::string Section(const std::string& text, std::string_view heading) {
  std::istringstream in(text);
  std::string out;
  std::size_t level = 0;
  for (std::string line; std::getline(in, line);) {
    // Until the heading is found, lines are skipped; a heading that never occurs gives an empty
    // section.
    if (level == 0) {
      if (line == heading) {
        // The first space's position is the count of leading '#': "## app" gives level 2.
        level = heading.find(' ');
        out += line + '\n';
      }
      continue;
    }
    const std::size_t hashes = line.find_first_not_of('#');
    // A line ends the section only if it starts with 1 to level '#' followed by a space. With
    // level 2, "### Tool windows" stays inside, "# x" and "## y" end it, and "#tag" does not.
    if (hashes != std::string::npos && hashes > 0 && hashes <= level && line[hashes] == ' ') break;
    out += line + '\n';
  }
  return out;
}

// Empty when scripting.md cannot be read.
std::string ScriptingGuide(const TKromaF& f) { return ReadText(f.FAppFolder + "scripting.md"); }

std::string MissingGuide(const TKromaF& f) {
  return "*The scripting guide \"" + f.FAppFolder + "scripting.md\" is not there.*\n";
}

std::string GadgetPage(TKromaF& f) {
  std::string page = "# app.gadget\n\n`app.gadget(NAME)` reaches a gadget lying over the image by its name: `get(property)` "
                     "and `set(property, value)`, `properties()`, `click(item)` of its popup menu's items, and "
                     "`mouse(phase, x, y, button, mods)` on the ruler.\n\n";
  const std::string guide = ScriptingGuide(f);
  std::istringstream in(guide);
  // Each guide line starting with the gadget(name) table row is copied under its own table header;
  // a missing guide adds nothing here.
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("| `gadget(name)`")) page += "| member | kind | effect |\n|---|---|---|\n" + line + "\n\n";
  page += "## The gadgets\n\n| Gadget | Menu | Properties |\n|---|---|---|\n";
  // One row per gadget: its properties joined with ", ", and an empty Menu cell when the gadget
  // has no popup menu.
  for (const auto& g : f.Gadgets().All()) {
    std::string properties;
    for (const std::string& p : g->Properties()) properties += (properties.empty() ? "" : ", ") + p;
    std::string menu = g->PopupMenu().empty() ? std::string() : ShownPath(g->PopupMenu());
    page += "| `" + g->Name() + "` | " + Cell(menu) + " | " + Cell(properties) + " |\n";
  }
  return page;
}

// nullptr when no help line names this class; WindowPage then leaves out the description and the
// "Opens from" text.
const TWindowHelpLine* WindowHelp(std::string_view className) {
  for (const TWindowHelpLine& line : WindowHelpLines())
    if (line.ClassName == className) return &line;
  return nullptr;
}

std::string WindowPage(TKromaF& f, std::string_view className) {
  TToolWindow& w = f.Windows().Get(className);
  std::string page = "# " + w.Caption() + "\n\n";
  if (const TWindowHelpLine* help = WindowHelp(className))
    page += std::string(help->Text) + "\n\nOpens from " + std::string(help->OpensFrom) + ".\n\n";
  page += "Scripts reach it as `app.window(\"" + w.ClassName() + "\")` ([app.window](help:script/app.window)); its "
          "controls:\n\n| Control | Kind | Caption |\n|---|---|---|\n";
  for (const auto& control : w.Controls())
    page += "| `" + control->Name + "` | " + std::string(ControlKindName(control->Kind)) + " | " + Cell(control->Caption) + " |\n";
  return page;
}

// Only the text is lowercased, so the caller must pass a needle that is already lowercase.
bool Holds(std::string_view text, const std::string& lowerNeedle) {
  return ToLowerAscii(text).find(lowerNeedle) != std::string::npos;
}

}  // namespace

std::string ShownPath(std::string_view path) {
  std::string shown;
  std::vector<std::string> parts = SplitPath(path);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // Every segment goes through CaptionOf, except a first segment that starts with '@', which is
    // mapped through kRootNames or kept raw.
    std::string part = CaptionOf(parts[i]);
    if (i == 0 && !parts[i].empty() && parts[i][0] == '@') {
      part = parts[i];
      for (const TRootName& r : kRootNames)
        if (r.Root == parts[i]) part = r.Shown;
    }
    shown += (i ? " > " : "") + part;
  }
  return shown;
}

std::vector<THelpTopic> HelpTopics(TKromaF& f) {
  // Contents and Guide carry the empty group. Command pages, tool windows and script pages follow,
  // each group contiguous, which the contents page's headings rely on.
  std::vector<THelpTopic> topics = {{"contents", "Contents", ""}, {"guide", "Guide", ""}};
  for (const TCommandPage& page : CommandPages())
    topics.push_back({std::string(page.Key), std::string(page.Title), "Commands"});
  for (const std::string& name : EditorWindowClasses().Names())
    topics.push_back({"window/" + name, f.Windows().Get(name).Caption() + " (" + name + ")", "Tool windows"});
  // HelpPage serves app.gadget from GadgetPage and the other three keys from kGuidePages.
  for (std::string_view object : {"gfx", "app", "app.window", "app.gadget"})
    topics.push_back({"script/" + std::string(object), std::string(object), "Scripting"});
  return topics;
}

std::string HelpPage(TKromaF& f, std::string_view key) {
  if (key == "contents") {
    std::string page =
        "# Kroma help\n\nEvery command of the menus, the tool bar and the gadgets' menus, with its shortcut and what "
        "it does; every tool window with its controls; and the objects scripts draw with. Type in the search box to "
        "find a command. F1 in a tool window opens its page.\n\n";
    std::string group;
    for (const THelpTopic& t : HelpTopics(f)) {
      if (t.Key == "contents") continue;
      // A heading is written each time Group changes. Guide shares the starting empty group, so it
      // gets no heading.
      if (t.Group != group) {
        group = t.Group;
        page += "\n## " + group + "\n\n";
      }
      page += "- [" + t.Title + "](help:" + t.Key + ")\n";
    }
    return page;
  }
  if (key == "guide") {
    std::string text = ReadText(f.FHelpFile);
    // An empty guide file is reported as missing, the same as an absent one.
    return text.empty() ? "*The guide \"" + f.FHelpFile + "\" is not there.*\n" : text;
  }
  for (const TCommandPage& page : CommandPages()) {
    if (page.Key != key) continue;
    std::string out = "# " + std::string(page.Title) + "\n\n";
    // The command table is the outer loop, so rows keep the table's order whatever the order of
    // Roots.
    for (const TCommand& c : EditorCommands().Rows())
      for (std::string_view root : page.Roots)
        if (RootOf(c.Path) == root) out += CommandRow(c);
    return out;
  }
  // substr(7) drops "window/". An unknown class falls through to the error at the end.
  if (key.starts_with("window/") && EditorWindowClasses().Find(key.substr(7))) return WindowPage(f, key.substr(7));
  if (key == "script/app.gadget") return GadgetPage(f);
  static constexpr std::pair<std::string_view, std::string_view> kGuidePages[] = {
      {"script/gfx", "## gfx"}, {"script/app", "## app"}, {"script/app.window", "### Tool windows"}};
  for (const auto& [pageKey, heading] : kGuidePages) {
    if (key != pageKey) continue;
    const std::string guide = ScriptingGuide(f);
    if (guide.empty()) return MissingGuide(f);
    std::string section = Section(guide, heading);
    // The app section ends where its tool windows begin.
    if (pageKey == "script/app") section = section.substr(0, section.find("\n### "));
    return section;
  }
  throw Error("There is no help page \"" + std::string(key) + "\"");
}

std::string HelpSearch(TKromaF& f, std::string_view text) {
  const std::string needle = ToLowerAscii(text);
  std::string page = "# Found: " + std::string(text) + "\n\n";
  // Empty text gives only the heading, because every string would hold an empty needle.
  if (needle.empty()) return page;
  std::string rows;
  for (const TCommand& c : EditorCommands().Rows())
    if (Holds(ShownPath(c.Path), needle) || Holds(c.Id, needle) || Holds(CommandHelpLine(c.Id), needle) ||
        Holds(c.Shortcut, needle))
      rows += CommandRow(c);
  std::string windows;
  for (const THelpTopic& t : HelpTopics(f)) {
    if (t.Group != "Tool windows") continue;
    // substr(7) turns the topic key "window/NAME" back into the class name.
    const TWindowHelpLine* help = WindowHelp(t.Key.substr(7));
    if (Holds(t.Title, needle) || (help && Holds(help->Text, needle)))
      windows += "- [" + t.Title + "](help:" + t.Key + ")\n";
  }
  // Tool windows are listed before commands, and a heading appears only for a group that found
  // something.
  if (rows.empty() && windows.empty()) return page + "Nothing holds \"" + std::string(text) + "\".\n";
  if (!windows.empty()) page += "## Tool windows\n\n" + windows + "\n";
  if (!rows.empty()) page += "## Commands\n\n" + rows;
  return page;
}

}  // namespace kroma
