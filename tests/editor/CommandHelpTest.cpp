// Every command of the window says in one line what it does, and no line
// speaks of a command that is not there.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "editor/CommandHelp.h"
#include "editor/Commands.h"
#include "editor/Modules.h"

namespace kroma {
namespace {

TEST(CommandHelp, EveryCommandHasOneLineAndEveryLineACommand) {
  const TCommandTable& table = EditorCommands();
  std::vector<std::string> missing;
  for (const TCommand& row : table.Rows())
    if (CommandHelpLine(row.Id).empty()) missing.push_back(row.Id + "  " + row.Path);
  EXPECT_TRUE(missing.empty()) << missing.size() << " commands without a help line, the first: " << missing.front();

  std::set<std::string_view> seen;
  for (const TCommandHelpLine& line : CommandHelpLines()) {
    EXPECT_TRUE(seen.insert(line.Id).second) << "two lines for " << line.Id;
    EXPECT_NE(table.Find(line.Id), nullptr) << "a line for no command: " << line.Id;
    // One sentence or two on one line, as the help window and tips show it.
    EXPECT_GE(line.Text.size(), 12u) << line.Id;
    EXPECT_LE(line.Text.size(), 240u) << line.Id;
    EXPECT_EQ(line.Text.find('\n'), std::string_view::npos) << line.Id;
    EXPECT_TRUE(line.Text.ends_with('.')) << line.Id << ": " << line.Text;
  }
  EXPECT_EQ(CommandHelpLine("NoSuch1Click"), "");
}

}  // namespace
}  // namespace kroma
