// The help window's pages: every command on exactly one menu page with its
// help line, every tool window with a page of its own, the scripting pages
// cut from the guide, and search over all of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/Error.h"
#include "editor/Commands.h"
#include "editor/HelpPages.h"
#include "editor/Modules.h"
#include "editor/help/HelpLines.h"
#include "editor/windows/ToolWindows.h"
#include "EditorFixture.h"

namespace kroma::test {
namespace {

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

std::size_t Count(const std::string& text, std::string_view part) {
  std::size_t n = 0;
  // Each search resumes after the end of the last match, so matches never overlap: "aa" is counted
  // once in "aaa".
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

class HelpPagesTest : public EditorTest {};

TEST_F(HelpPagesTest, EveryCommandOnceAndEveryWindowWithItsPage) {
  const std::vector<THelpTopic> topics = HelpTopics(F());
  const std::string contents = HelpPage(F(), "contents");
  std::string commandPages;
  for (const THelpTopic& t : topics) {
    const std::string page = HelpPage(F(), t.Key);
    // The guide and the scripting pages are left out because they start with their own headings,
    // such as "## gfx", not "# ".
    if (t.Key != "guide" && !t.Key.starts_with("script/")) {
      EXPECT_TRUE(page.starts_with("# ")) << t.Key;
    }
    if (t.Key != "contents") {
      // The contents page must link every other topic in the form (help:key).
      EXPECT_TRUE(Contains(contents, "(help:" + t.Key + ")")) << t.Key;
    }
    if (t.Group == "Commands") commandPages += page;
  }
  // Across all pages of the Commands group, each command id must occur exactly once in the
  // bold-path form.
  for (const TCommand& c : EditorCommands().Rows())
    EXPECT_EQ(Count(commandPages, "** `" + c.Id + "`"), 1u) << c.Id << " " << c.Path;
  EXPECT_TRUE(Contains(commandPages, "\n- **Image > Whirl > Whirl In** `Whirl1Click`: "));
  EXPECT_TRUE(Contains(commandPages, "\n- **Tool bar > Undo** `goUndoClick` (Ctrl+Z): "));

  std::set<std::string_view> helped;
  for (const TWindowHelpLine& line : WindowHelpLines()) {
    // Help lines and window classes are checked both ways: no line for an unknown class, and no
    // class without a line and a page naming its script call.
    EXPECT_NE(EditorWindowClasses().Find(line.ClassName), nullptr) << "help for no window: " << line.ClassName;
    helped.insert(line.ClassName);
  }
  for (const std::string& name : EditorWindowClasses().Names()) {
    EXPECT_TRUE(helped.count(name)) << name << " has no help line";
    const std::string page = HelpPage(F(), "window/" + name);
    EXPECT_TRUE(Contains(page, "app.window(\"" + name + "\")")) << name;
  }
  const std::string effects = HelpPage(F(), "window/TKromaEffectsF");
  EXPECT_TRUE(effects.starts_with("# Kroma Effects\n")) << effects;
  EXPECT_TRUE(Contains(effects, "| `EBar` | scroll bar |"));

  // Unknown window names and unknown keys both throw Error.
  EXPECT_THROW(HelpPage(F(), "window/TNoSuchF"), Error);
  EXPECT_THROW(HelpPage(F(), "nothing"), Error);
}

TEST_F(HelpPagesTest, ScriptingPagesComeFromTheGuide) {
  // Before scripting.md is in the app folder, the page says it is missing; after the copy, each
  // section is cut from the guide.
  EXPECT_TRUE(Contains(HelpPage(F(), "script/gfx"), "is not there"));
  std::filesystem::copy_file(std::string(KROMA_SOURCE_DIR) + "/docs/scripting.md", folder.File("scripting.md"));
  const std::string gfx = HelpPage(F(), "script/gfx"), app = HelpPage(F(), "script/app"),
                    window = HelpPage(F(), "script/app.window"), gadget = HelpPage(F(), "script/app.gadget");
  EXPECT_TRUE(gfx.starts_with("## gfx\n"));
  // A section stops at the next heading of its own level or higher, so gfx ends before "## app"
  // and app ends before "### Tool windows".
  EXPECT_FALSE(Contains(gfx, "\n## app\n"));
  EXPECT_TRUE(app.starts_with("## app\n"));
  EXPECT_TRUE(Contains(app, "`command(id)`"));
  EXPECT_FALSE(Contains(app, "### Tool windows"));
  EXPECT_TRUE(window.starts_with("### Tool windows\n"));
  EXPECT_TRUE(Contains(window, "`controls()`"));
  EXPECT_TRUE(Contains(gadget, "| `gadget(name)` |"));
  EXPECT_TRUE(Contains(gadget, "| `GadLabel1` | Label menu | "));
}

TEST_F(HelpPagesTest, SearchAndShownPaths) {
  struct Case {
    const char* text;
    std::vector<const char*> found;
    std::vector<const char*> notFound;
  };
  // Search ignores case, as "WHIRL in" and "ctrl+z" show, and also matches shortcuts and window
  // pages. A search with no match gives a "Nothing holds" page with no command list.
  const Case cases[] = {
      {"WHIRL in", {"`Whirl1Click`", "`WhirlIn1Click`"}, {"`goUndoClick`"}},
      {"ctrl+z", {"`goUndoClick`"}, {"`Whirl1Click`"}},
      {"JPEG", {"(help:window/TJpegPreviewF)"}, {}},
      {"no such thing at all", {"Nothing holds"}, {"## Commands"}},
  };
  for (const Case& c : cases) {
    const std::string page = HelpSearch(F(), c.text);
    for (const char* part : c.found) EXPECT_TRUE(Contains(page, part)) << c.text << ": " << part;
    for (const char* part : c.notFound) EXPECT_FALSE(Contains(page, part)) << c.text << ": " << part;
  }
  // A single & is dropped, && becomes &, / becomes " > ", and a leading @shapes shows as "Tool bar
  // > Tools".
  EXPECT_EQ(ShownPath("&Image/&Blur/&Gaussian Blur"), "Image > Blur > Gaussian Blur");
  EXPECT_EQ(ShownPath("@shapes/Lines/Line"), "Tool bar > Tools > Lines > Line");
  EXPECT_EQ(ShownPath("&Edit/Copy && Paste"), "Edit > Copy & Paste");
}

}  // namespace
}  // namespace kroma::test
