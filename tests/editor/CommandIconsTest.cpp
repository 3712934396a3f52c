// Every command has an icon family, every family a picture of its own with
// a transparent outside, at every size; the icon tool writes the program's
// icon as PNG files that keep that outside transparent.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/Bitmap.h"
#include "core/FileIO.h"
#include "editor/CommandIcons.h"
#include "editor/Commands.h"
#include "editor/Modules.h"
#include "files/PngCodec.h"

namespace kroma {
namespace {

std::vector<TIconFamily> AllFamilies() {
  std::vector<TIconFamily> families;
  for (int i = 1; i < kIconFamilyCount; ++i) families.push_back(static_cast<TIconFamily>(i));
  return families;
}

// Counts of drawn and transparent pixels; the icon must be a 24-bit
// square with the fixed transparent colour.
std::pair<int, int> Coverage(const TBitmap& icon, int size) {
  EXPECT_EQ(icon.Width(), size);
  EXPECT_EQ(icon.Height(), size);
  EXPECT_EQ(icon.PixelFormat(), pf24bit);
  EXPECT_TRUE(icon.Transparent);
  EXPECT_EQ(icon.TransparentColor(), kIconTransparent);
  int drawn = 0, clear = 0;
  for (int y = 0; y < icon.Height(); ++y)
    for (int x = 0; x < icon.Width(); ++x) ++(icon.GetPixel(x, y) == kIconTransparent ? clear : drawn);
  return {drawn, clear};
}

std::vector<TColor> Pixels(const TBitmap& icon) {
  std::vector<TColor> pixels;
  for (int y = 0; y < icon.Height(); ++y)
    for (int x = 0; x < icon.Width(); ++x) pixels.push_back(icon.GetPixel(x, y));
  return pixels;
}

// Rows and the submenus they lie in (menu bar titles have no icon).
TEST(CommandIcons, EveryCommandRowAndSubmenuHasAFamily) {
  std::string offenders;
  int count = 0;
  auto check = [&](const std::string& id, const std::string& path) {
    if (IconFamilyOf(id, path) == TIconFamily::None && ++count <= 10) offenders += "\n  " + id + "  " + path;
  };
  for (const TCommand& c : EditorCommands().Rows()) {
    check(c.Id, c.Path);
    const std::vector<std::string> parts = SplitPath(c.Path);
    std::string submenu = parts.front();
    for (std::size_t i = 1; i + 1 < parts.size(); ++i) check("", submenu += "/" + parts[i]);
  }
  EXPECT_EQ(count, 0) << "without an icon family (a rule in editor/CommandIcons.cpp is missing):" << offenders;
}

TEST(CommandIcons, IdRulesThenTheLongestPathPrefix) {
  struct Case {
    const char* id;
    const char* path;
    TIconFamily family;
  };
  for (const Case& c : {
           Case{"A1Click", "&Image/&Blur/&Gaussian Blur", TIconFamily::Blur},          // accelerators ignored
           Case{"A1Click", "@shapes/Lines/PolyLine", TIconFamily::Line},               // the menu's rule ...
           Case{"A1Click", "@shapes/Lines/PolyBezier", TIconFamily::Curve},            // ... or a longer one
           Case{"A1Click", "@shapes/Zoom In Keep", TIconFamily::Zoom},                 // prefix of a caption
           Case{"A1Click", "&Options/Star&points/5", TIconFamily::Ornament},
           Case{"A1Click", "&Options/&Rounding...", TIconFamily::Options},
           Case{"A1Click", "&Copy && Paste/Item", TIconFamily::None},                  // no rule
           Case{"CaptureTransparentColor1Click", "@imgpop/&Capture Transparent Color", TIconFamily::PickColor},
       })
    EXPECT_EQ(IconFamilyOf(c.id, c.path), c.family) << c.path;
}

TEST(CommandIcons, EveryFamilyHasItsOwnPictureWithAnOutside) {
  std::vector<std::vector<TColor>> pictures;
  std::set<std::string_view> names;
  for (TIconFamily family : AllFamilies()) {
    SCOPED_TRACE(std::string(IconFamilyName(family)));
    EXPECT_TRUE(names.insert(IconFamilyName(family)).second);
    const TBitmap icon = PaintFamilyIcon(family, 24);
    const auto [drawn, clear] = Coverage(icon, 24);
    EXPECT_GT(drawn, 24) << "hardly anything drawn";
    EXPECT_GT(clear, 0) << "no transparent outside";
    pictures.push_back(Pixels(icon));
    for (std::size_t other = 0; other + 1 < pictures.size(); ++other)
      EXPECT_NE(pictures[other], pictures.back()) << "same picture as " << IconFamilyName(AllFamilies()[other]);
  }
  EXPECT_EQ(names.count("none"), 0u);
}

TEST(CommandIcons, PicturesScaleFromTinyToLarge) {
  for (int size : {16, 48, 256})
    for (TIconFamily family : AllFamilies()) {
      const auto [drawn, clear] = Coverage(PaintFamilyIcon(family, size), size);
      EXPECT_GT(drawn, size) << IconFamilyName(family) << " at " << size;
      EXPECT_GT(clear, 0) << IconFamilyName(family) << " at " << size;
    }
  for (int size : {16, 256}) {
    const auto [drawn, clear] = Coverage(PaintAppIcon(size), size);
    EXPECT_GT(drawn, size * size / 3) << size;
    EXPECT_GT(clear, 0) << size;
  }
}

TEST(CommandIcons, WidthsAndStylesShowTheirSetting) {
  std::vector<std::vector<TColor>> pictures;
  for (const char* id : {"N1pixel1Click", "N5pixels1Click", "N30pixels1Click", "PenSolid1Click", "PenDash1Click",
                         "PenDot1Click", "PenDashDotDot1Click", "PenClear1Click", "PenInsideFrame1Click",
                         "BrushSolid1Click", "BrushClear1Click", "BrushCross1Click", "BrushDiagCross1Click"}) {
    const TBitmap icon = PaintSettingIcon(id, 24);
    ASSERT_FALSE(icon.Empty()) << id;
    const auto [drawn, clear] = Coverage(icon, 24);
    EXPECT_GT(drawn, 0) << id;
    EXPECT_GT(clear, 0) << id;
    for (const auto& other : pictures) EXPECT_NE(other, Pixels(icon)) << id;
    pictures.push_back(Pixels(icon));
  }
  EXPECT_TRUE(PaintSettingIcon("Line1Click", 24).Empty());
}

// The tool the build runs, run the same way into a fresh folder; read back
// with our reader, which lays transparency over white: the transparent
// colour must come back white, everything else as drawn.
TEST(CommandIcons, IconToolWritesPngsThatKeepTheOutsideTransparent) {
  const std::filesystem::path out = std::filesystem::temp_directory_path() / ("kroma-icons-" + std::to_string(::getpid()));
  std::filesystem::remove_all(out);
  ASSERT_EQ(std::system((std::string(KROMA_MAKE_APP_ICONS) + " " + out.string()).c_str()), 0);
  for (int size : {16, 32, 48, 64, 128, 256}) {
    const std::string n = std::to_string(size);
    const std::vector<std::uint8_t> png = ReadWholeFile((out / "hicolor" / (n + "x" + n) / "apps" / "kroma.png").string());
    ASSERT_GT(png.size(), 26u);
    EXPECT_EQ(png[25], 6) << "not RGBA at " << size;  // the header's colour type
    TBitmap read;
    ReadPng(png, read);
    const TBitmap icon = PaintAppIcon(size);
    ASSERT_EQ(read.Width(), size);
    ASSERT_EQ(read.Height(), size);
    int mismatches = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const TColor drawn = icon.GetPixel(x, y);
        mismatches += read.GetPixel(x, y) != (drawn == kIconTransparent ? clWhite : drawn);
      }
    EXPECT_EQ(mismatches, 0) << size;
  }
  std::filesystem::remove_all(out);
}

}  // namespace
}  // namespace kroma
