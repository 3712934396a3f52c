#pragma once
// The help lines, one list per part of the window: the menu bar, the
// tool bar's buttons and drop-down menus, the gadgets' popup menus, and
// the tool windows.
#include <span>

#include "editor/CommandHelp.h"

namespace kroma {

std::span<const TCommandHelpLine> MenuBarHelpLines();
std::span<const TCommandHelpLine> ToolBarHelpLines();
std::span<const TCommandHelpLine> GadgetMenuHelpLines();

// A tool window's help: its class name, where it opens, what it is for.
struct TWindowHelpLine {
  std::string_view ClassName;
  std::string_view OpensFrom;
  std::string_view Text;
};
std::span<const TWindowHelpLine> WindowHelpLines();

}  // namespace kroma
