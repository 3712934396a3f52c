#pragma once
// The pages of the help window, made from what the program knows: every
// command of the command table with its menu path, shortcut and help line,
// by menu; every tool window with its controls; the scripting guide's
// pages on gfx, app, app.window and app.gadget (with the gadgets there
// are); and the README as the guide. Pages are Markdown; links to other
// pages are "help:KEY".
#include <string>
#include <string_view>
#include <vector>

namespace kroma {

class TKromaF;

struct THelpTopic {
  std::string Key;    // "menu/Image", "window/TKromaEffectsF", "script/gfx"
  std::string Title;  // "Image menu"
  std::string Group;  // "Commands", "Tool windows", "Scripting", "" for the top
};

// The topics in the order the window lists them. Makes the tool windows'
// models (not their windows) to learn their captions.
std::vector<THelpTopic> HelpTopics(TKromaF& editor);
// A page by key ("contents" is the first page). Error for an unknown key.
std::string HelpPage(TKromaF& editor, std::string_view key);
// The commands and tool windows whose names, ids or help hold `text`
// (letter case aside), as a page.
std::string HelpSearch(TKromaF& editor, std::string_view text);
// Where a path's root shows: "&Image/&Blur/Gaussian" -> "Image > Blur >
// Gaussian", "@shapes/Lines/Line" -> "Tool bar > Tools > Lines > Line".
std::string ShownPath(std::string_view path);

}  // namespace kroma
