// The user filter and quick backdrop windows as models: what reaches the
// preview, a matrix cell that is no number, preset files in both
// directions with the lines they refuse, and presets kept in the
// configuration folder when the program's folder cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EditorFixture.h"
#include "core/Error.h"
#include "editor/Commands.h"
#include "editor/Settings.h"
#include "editor/windows/ToolWindow.h"
#include "editor/windows/ToolWindows.h"

namespace kroma::test {
namespace {

using UserFiltersWindowTest = EditorTest;

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const TBitmap& Preview(TKromaF& f) { return f.Windows().Get("TQuickPreviewF").Picture("Image1"); }

TEST_F(UserFiltersWindowTest, FiltersMatrixAndPresets) {
  TBitmap start(8, 6);
  start.Fill(RGB(250, 37, 100));
  Use(F(), start);
  RunCommand(F(), "Filter2Click");
  TToolWindow& w = F().Windows().Get("TKromaFLF");
  w.Set("QFList", Variant(std::string("Add")));  // the red button is chosen: byte 0
  EXPECT_EQ(Preview(F()).GetPixel(3, 2), RGB(240, 32, 100 + 16));
  EXPECT_EQ(Preview(F()).GetPixel(3, 0), RGB(250, 37, 100));
  EXPECT_TRUE(SamePixels(Image(), start));  // only the preview changes

  // A cell that is no number: the message, and nothing is filtered.
  w.Set("matrix", Variant(std::string("1,1,1,1,1,1,1,1,1,1,1,1,x,1,1,1,1,1,1,1,1,1,1,1,1")));
  const TBitmap shown = Preview(F());
  w.Click("btnshow");
  EXPECT_EQ(prompts.Messages().back(), "invalid integer in UserMatrix");
  EXPECT_TRUE(SamePixels(Preview(F()), shown));
  EXPECT_THROW(w.Set("matrix", Variant(std::string("1,2,3"))), Error);

  // Presets: added, kept in the file, read by a new window, loaded into the matrix.
  const std::string sharp = "0,0,0,0,0,0,-1,-1,-1,0,0,-1,9,-1,0,0,-1,-1,-1,0,0,0,0,0,0";
  w.Set("matrix", Variant(sharp));
  prompts.Answer("bad=name");
  w.Click("Add1");
  EXPECT_EQ(prompts.Messages().back(), "Error in Presets");
  prompts.Answer("sharp");
  w.Click("Add1");
  std::ofstream(folder.File("KromaFL.txt"), std::ios::app) << "short=1,2,3\nwords=a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u,v,w,x,y\n";
  EXPECT_EQ(ReadText(folder.File("KromaFL.txt")).substr(0, 6 + sharp.size() + 1), "sharp=" + sharp + "\n");
  Restart();
  TToolWindow& again = F().Windows().Get("TKromaFLF");
  for (const char* bad : {"short", "words"}) {
    again.Set("FilterPresets", Variant(std::string(bad)));
    EXPECT_EQ(prompts.Messages().back(), "Error in Presets") << bad;
    EXPECT_EQ(again.Get("matrix").ToString(), "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1") << bad;
  }
  again.Set("FilterPresets", Variant(std::string("sharp")));
  EXPECT_EQ(again.Get("matrix").ToString(), sharp);
  EXPECT_EQ(again.Get("QFList").ToString(), "UserMatrix");
}

TEST_F(UserFiltersWindowTest, BackdropsAndTheirPresets) {
  Use(F(), TBitmap(20, 12));
  RunCommand(F(), "SetUser1Click");
  TToolWindow& w = F().Windows().Get("TKromaQBF");
  w.Set("redradio", Variant(true));
  w.Set("QBList", Variant(std::string("Inner")));  // the red button's formula fills byte 0
  w.Set("trkred", Variant(128));
  EXPECT_EQ(Preview(F()).GetPixel(3, 10), RGB(30, 30, 10 + 128));  // Prod (10 * 3) mod 255 in the others
  EXPECT_EQ(std::tuple(Preview(F()).Width(), Preview(F()).Height()), std::tuple(20, 12));

  w.Click("UpdateBackdrop1");
  EXPECT_EQ(prompts.Messages().back(), "No item selected!");
  std::ofstream(folder.File("KromaQB.txt")) << "mods=28,29,30,0,64,128,32\nzero=0,0,0,0,0,0,256\n"
                                             << "far=41,0,0,0,0,0,255\nfew=1,2,3\nnoequals\n";
  Restart();
  TToolWindow& again = F().Windows().Get("TKromaQBF");
  for (const char* bad : {"zero", "far", "few"}) {
    again.Set("qbpresets", Variant(std::string(bad)));
    EXPECT_EQ(prompts.Messages().back(), "Error in Presets") << bad;
    EXPECT_EQ(again.Get("trkfactor").ToInt(), 255) << bad;
  }
  again.Set("qbpresets", Variant(std::string("mods")));
  EXPECT_EQ(again.Get("redradio").ToBool(), false);
  EXPECT_EQ(again.Get("trkgreen").ToInt(), 64);
  EXPECT_EQ(again.Get("trkblue").ToInt(), 128);
  EXPECT_EQ(again.Get("trkfactor").ToInt(), 32);
  const std::uint8_t* p = Preview(F()).ScanLine(5) + 3 * 7;  // ModMod, ModModXor, Mod3 at (y 5, x 7)
  EXPECT_EQ(std::tuple(int{p[0]}, int{p[1]}, int{p[2]}), std::tuple(35, (7 ^ 5) + 64, (7 % 6) + 128));

  // Added with the current values, and found again after a restart.
  prompts.Answer("again");
  again.Click("AddBackdrop1");
  EXPECT_NE(ReadText(folder.File("KromaQB.txt")).find("again=28,29,30,0,64,128,32\n"), std::string::npos);
}

TEST(PresetFiles, ReadOnlyProgramFolderUsesTheConfigurationFolder) {
  TTempFolder app, config;
  std::ofstream(app.File("KromaQB.txt")) << "shipped=1,1,1,0,0,0,255\n";
  const TAppPaths paths{.AppFolder = app.Path(), .ConfigFolder = config.Path() + "/kroma",
                        .IsWritable = [](const std::string&) { return false; }};
  EXPECT_EQ(DataFileToRead(paths, "KromaQB.txt"), app.File("KromaQB.txt"));
  EXPECT_EQ(DataFileToWrite(paths, "KromaQB.txt"), config.Path() + "/kroma/KromaQB.txt");
  EXPECT_TRUE(std::filesystem::is_directory(config.Path() + "/kroma"));
  std::ofstream(config.Path() + "/kroma/KromaQB.txt") << "mine=2,2,2,0,0,0,255\n";
  EXPECT_EQ(DataFileToRead(paths, "KromaQB.txt"), config.Path() + "/kroma/KromaQB.txt");
  TAppPaths writable = paths;
  writable.IsWritable = [](const std::string&) { return true; };
  EXPECT_EQ(DataFileToRead(writable, "KromaQB.txt"), app.File("KromaQB.txt"));
}

}  // namespace
}  // namespace kroma::test
