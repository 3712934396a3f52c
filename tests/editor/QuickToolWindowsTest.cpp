// The GIF Optimizer, the texture generator and the colour planes window as
// models: what Convert makes and leaves behind in the program's GIF
// settings, what GIFSave writes, the texture tile and its setters, and the
// plane Use takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "EditorFixture.h"
#include "core/Error.h"
#include "core/FileIO.h"
#include "core/Random.h"
#include "editor/Commands.h"
#include "editor/TexturePanel.h"
#include "editor/windows/ToolWindow.h"
#include "editor/windows/ToolWindows.h"
#include "files/GifCodec.h"
#include "files/GifReduction.h"
#include "files/ImageFiles.h"

namespace kroma::test {
namespace {

class QuickToolWindowsTest : public EditorTest {
 protected:
  // The program-wide GIF settings are put back for the tests that follow.
  void TearDown() override { SetGifReductionSettings(TGifReduction{}); }
};

std::set<TColor> Colours(const TBitmap& b) {
  std::set<TColor> seen;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) seen.insert(b.GetPixel(x, y));
  return seen;
}

TEST_F(QuickToolWindowsTest, GifOptimizer) {
  Use(F(), ManyColours(40, 30));
  RunCommand(F(), "QuickGIF1Click");
  TToolWindow& w = F().Windows().Get("TKromaReduceF");
  w.Set("MenuPalette", Variant(std::string("Optimized (256 colors)/8 colors")));
  w.Click("ButtonConvert");
  EXPECT_LE(Colours(w.Picture("ImageGIF")).size(), 8u);
  EXPECT_EQ(w.Get("sizecap").ToString().rfind("Size= ", 0), 0u);

  // None with more than 256 colours: the error, Convert enabled again, nothing shown or written.
  w.Set("MenuPalette", Variant(std::string("None")));
  EXPECT_THROW(w.Click("ButtonConvert"), Error);
  EXPECT_TRUE(w.Control("ButtonConvert").Enabled);
  EXPECT_TRUE(w.Picture("ImageGIF").Empty());
  prompts.Answer(folder.File("none.gif"));
  EXPECT_THROW(w.Click("btnsave"), Error);
  EXPECT_FALSE(std::filesystem::exists(folder.File("none.gif")));

  // Grayscale stays the program's choice: File > Save As GIF writes grey.
  w.Set("MenuPalette", Variant(std::string("Grayscale (256 shades)")));
  w.Click("ButtonConvert");
  SaveImageFile(folder.File("grey.gif"), Image(), false);
  TBitmap grey;
  LoadImageFile(folder.File("grey.gif"), grey);
  for (TColor c : Colours(grey)) ASSERT_TRUE(GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c)) << c;

  // GIFSave with Transparent: the bottom-left pixel's entry is the transparent one.
  w.Set("ckTransparent", Variant(true));
  prompts.Answer(folder.File("t.gif"));
  w.Click("btnsave");
  const std::vector<std::uint8_t> bytes = ReadWholeFile(folder.File("t.gif"));
  const TBitmap frame = ReduceColors(Image(), GifReductionSettings());
  std::vector<std::uint8_t> lastRow(static_cast<std::size_t>(frame.Width()));
  RowIndices(frame, frame.Height() - 1, lastRow.data());
  const std::vector<std::uint8_t> extension = {0x21, 0xF9, 0x04};
  const auto at = std::search(bytes.begin(), bytes.end(), extension.begin(), extension.end());
  ASSERT_NE(at, bytes.end()) << "no graphic control extension";
  EXPECT_EQ(at[3] & 1, 1) << "the transparency flag";
  EXPECT_EQ(at[6], lastRow[0]);
  TBitmap saved;
  ReadGif(bytes, saved);
  EXPECT_EQ(saved.GetPixel(0, saved.Height() - 1), clWhite);  // transparent pixels read as white

  // An empty source converts nothing.
  Use(F(), TBitmap());
  RunCommand(F(), "QuickGIF1Click");
  w.Click("ButtonConvert");
  EXPECT_EQ(prompts.Messages().back(), "No bitmap to convert!");
}

TEST(TexturePanel, SettersAndTheTile) {
  TTexturePanel tex;
  std::vector<std::string> messages;
  tex.Message = [&](const std::string& m) { messages.push_back(m); };
  struct Case {
    int set, size;
    const char* message;
  };
  for (const Case& c : {Case{3, 4, "Minimum Texture Size of\r  4 has been substituted"},
                        Case{241, 240, "Maximum Texture Size of\r  240 has been substituted"},
                        Case{-5, 4, "Minimum Texture Size of\r  4 has been substituted"}, Case{17, 17, nullptr}}) {
    messages.clear();
    tex.SetTextureSize(c.set);
    EXPECT_EQ(tex.TextureSize(), c.size) << c.set;
    EXPECT_EQ(tex.Tile().Width(), c.size) << c.set;
    EXPECT_EQ(messages, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}) << c.set;
  }
  tex.SetNoiseAmount(-30);
  EXPECT_EQ(tex.NoiseAmount(), 30);
  messages.clear();
  tex.SetNoiseAmount(101);
  EXPECT_EQ(tex.NoiseAmount(), 100);
  EXPECT_EQ(messages, std::vector<std::string>{"Maximum Noise Amount of\r  100 has been substituted"});

  // A seed gives the same tile; noise 0 leaves the dots in the base colour.
  SeedRandom(7);
  const TBitmap a = MakeTextureTile(clOlive, 24, 40, false);
  SeedRandom(7);
  EXPECT_TRUE(SamePixels(a, MakeTextureTile(clOlive, 24, 40, false)));
  // Without noise only the bumps' neighbours differ from the base colour.
  const TBitmap calm = MakeTextureTile(clOlive, 24, 0, false);
  EXPECT_GT(CountColor(calm, clOlive), 24 * 24 / 2);
  EXPECT_LT(CountColor(calm, clOlive), 24 * 24);
  EXPECT_EQ(Random(0), 0);
  const TBitmap big = MakeTextureTile(clTeal, 240, 100, true);  // 481 rounds, stamps at the edges skipped
  EXPECT_EQ(big.Width(), 240);
}

TEST_F(QuickToolWindowsTest, TextureUseTilesTheImage) {
  Use(F(), TBitmap(130, 70));
  RunCommand(F(), "QuickTexture1Click");
  TToolWindow& w = F().Windows().Get("TTextureF");
  w.Set("texsize", Variant(24));
  const TBitmap shown = w.Picture("tex");
  ASSERT_EQ(std::tuple(shown.Width(), shown.Height()), std::tuple(130, 70));
  w.Click("goUse");
  for (int y = 0; y < 70; ++y)
    for (int x = 0; x < 130; ++x) ASSERT_EQ(Image().GetPixel(x, y), shown.GetPixel(x % 24, y % 24)) << x << "," << y;
  EXPECT_FALSE(w.Visible());
}

TEST_F(QuickToolWindowsTest, ColourPlanesUseThePlaneShown) {
  Use(F(), ManyColours(20, 10));
  RunCommand(F(), "QuickSplit1Click");
  TToolWindow& s = F().Windows().Get("TFormSplit");
  EXPECT_EQ(s.Get("LabelResolution").ToString(), "20 by 10 pixels by 24-bit color");
  s.Click("SpeedButtonHue");
  const TBitmap hue = s.Picture("Image");
  s.Set("CheckBoxSplitMonochrome", Variant(true));  // the hue plane stays shown
  EXPECT_TRUE(SamePixels(s.Picture("Image"), hue));
  s.Click("SpeedButtonRed");
  const TColor c = Image().GetPixel(7, 3);
  EXPECT_EQ(s.Picture("Image").GetPixel(7, 3), RGB(GetRValue(c), GetRValue(c), GetRValue(c)));
  s.Click("SpeedButtonValue");
  const TBitmap value = s.Picture("Image");
  s.Click("btnUse");
  EXPECT_TRUE(SamePixels(Image(), value));
  const int v = std::max({GetRValue(c), GetGValue(c), GetBValue(c)});
  EXPECT_EQ(Image().GetPixel(7, 3), RGB(v, v, v));
}

TEST_F(QuickToolWindowsTest, ArtistShowsAndUses) {
  RunCommand(F(), "QuickArtist1Click");
  TToolWindow& w = F().Windows().Get("TKromaArtistF");
  // x from 5 to 5: every column holds the same values.
  w.Set("xminbar", Variant(5));
  w.Set("xmaxbar", Variant(5));
  w.Click("tbLine");
  w.Click("tbFlat");
  w.Click("button1");
  const TBitmap& shown = w.Picture("Pcolor1");
  for (int x = 2; x < 254; x += 50) EXPECT_EQ(shown.GetPixel(x, 200), shown.GetPixel(128, 200)) << x;
  // Minimum above maximum samples the same rectangle.
  w.Set("yminbar", Variant(10));
  w.Set("ymaxbar", Variant(-10));
  w.Click("button1");
  w.Set("widthbar", Variant(300));
  w.Set("heightbar", Variant(200));
  w.Click("btnUse");
  EXPECT_EQ(std::tuple(Image().Width(), Image().Height()), std::tuple(300, 200));
  EXPECT_TRUE(SamePixels(Image(), w.Picture("Pcolor1")));
}

}  // namespace
}  // namespace kroma::test
