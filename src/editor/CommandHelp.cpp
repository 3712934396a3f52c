/*
 * Gathers the help lines of the menu bar, tool bar and gadget menus once, drops lines without an
 * id and sorts the rest by id, so CommandHelpLine can find one by binary search.
 */
#include "editor/CommandHelp.h"

#include <algorithm>

#include "editor/help/HelpLines.h"

namespace kroma {

const std::vector<TCommandHelpLine>& CommandHelpLines() {
  static const std::vector<TCommandHelpLine> lines = [] {
    std::vector<TCommandHelpLine> all;
    for (auto part : {MenuBarHelpLines(), ToolBarHelpLines(), GadgetMenuHelpLines()})
      for (const TCommandHelpLine& line : part)
        if (!line.Id.empty()) all.push_back(line);
    // Stable, so when an id appears twice, lower_bound finds the line from the earlier source.
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; });
    return all;
  }();
  return lines;
}

std::string_view CommandHelpLine(std::string_view id) {
  const auto& lines = CommandHelpLines();
  auto it = std::lower_bound(lines.begin(), lines.end(), id, [](const auto& l, std::string_view v) { return l.Id < v; });
  return it != lines.end() && it->Id == id ? it->Text : std::string_view();
}

}  // namespace kroma
