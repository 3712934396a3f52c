#pragma once
// What each command of the command table does, in one line: the help
// window lists it beside the command's menu path and shortcut, and the
// menus show it as the item's tip.
#include <string_view>
#include <vector>

namespace kroma {

struct TCommandHelpLine {
  std::string_view Id;    // the command's id, "Exit1Click"
  std::string_view Text;  // one sentence: "Ends the program; ..."
};

// The help line of a command; empty when it has none.
std::string_view CommandHelpLine(std::string_view id);
// Every help line, sorted by id.
const std::vector<TCommandHelpLine>& CommandHelpLines();

}  // namespace kroma
