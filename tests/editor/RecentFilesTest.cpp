// File > Recent Files: opened and saved images, newest first and once,
// at most eight, kept across starts; an entry opens its image again, and
// one whose file is gone says so and leaves the list.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/BmpCodec.h"
#include "core/Error.h"
#include "editor/Commands.h"
#include "editor/Modules.h"
#include "editor/RecentFiles.h"
#include "editor/WorkImage.h"
#include "EditorFixture.h"

namespace kroma::test {
namespace {

class RecentFilesTest : public EditorTest {
 protected:
  // Writes a white BMP of the given width and height 3 into the test folder and returns its path.
  // The width tells the files apart once opened.
  std::string Picture(const std::string& name, int width) {
    TBitmap b(width, 3);
    b.Fill(clWhite);
    SaveBmpFile(folder.File(name), b);
    return folder.File(name);
  }
  // Looks up an editor command so its visibility, caption and enabled state can be read.
  const TCommand& Row(const char* id) { return *EditorCommands().Find(id); }
};

TEST_F(RecentFilesTest, NewestFirstOnceKeptAndReopened) {
  const std::string a = Picture("a.bmp", 10), b = Picture("b.bmp", 20), c = Picture("c.bmp", 30);
  OpenWorkImage(F(), a);
  OpenWorkImage(F(), b);
  SaveWorkImage(F(), c);
  OpenWorkImage(F(), a);
  // Opening a again moves it to the front instead of adding it twice, and the saved c counts like
  // an opened file.
  EXPECT_EQ(F().FRecentFiles, (std::vector<std::string>{a, c, b}));
  EXPECT_TRUE(Row("Recent3Click").Visible(F()));
  EXPECT_FALSE(Row("Recent4Click").Visible(F()));
  // The caption is the accelerated index, the file name, two spaces and the folder in parentheses.
  EXPECT_EQ(Row("Recent2Click").Caption(F()), "&2 c.bmp  (" + folder.Path() + ")");

  F().FormClose({});
  Restart();
  EXPECT_EQ(F().FRecentFiles, (std::vector<std::string>{a, c, b}));
  RunCommand(F(), "Recent3Click");
  EXPECT_EQ(Image().Width(), 20);
  EXPECT_EQ(F().FRecentFiles.front(), b);

  std::filesystem::remove(c);
  // After reopening b the list is b, a, c. Entry 3 is now the deleted c, which fails and drops
  // out.
  EXPECT_THROW(RunCommand(F(), "Recent3Click"), Error);
  EXPECT_EQ(F().FRecentFiles, (std::vector<std::string>{b, a}));
  EXPECT_EQ(Image().Width(), 20);  // the image stays

  RunCommand(F(), "RecentClear1Click");
  EXPECT_TRUE(F().FRecentFiles.empty());
  EXPECT_FALSE(Row("RecentClear1Click").Enabled(F()));
}

TEST(RecentFiles, AtMostEightAbsoluteAndOnce) {
  std::vector<std::string> recent;
  // Ten names exceed the limit of eight, so 0 and 1 fall off. "/p/./5.png" normalises to an
  // existing entry, which moves to the front, leaving 2 last.
  for (int i = 0; i < 10; ++i) RememberFile(recent, "/p/" + std::to_string(i) + ".png");
  RememberFile(recent, "/p/./5.png");
  ASSERT_EQ(recent.size(), 8u);
  EXPECT_EQ(recent[0], "/p/5.png");
  EXPECT_EQ(recent[1], "/p/9.png");
  EXPECT_EQ(recent[7], "/p/2.png");
  RememberFile(recent, "relative.png");
  // A relative name is stored resolved against the current directory.
  EXPECT_EQ(recent[0], (std::filesystem::current_path() / "relative.png").string());
}

}  // namespace
}  // namespace kroma::test
