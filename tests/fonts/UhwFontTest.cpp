// UHW fonts: the file reader's messages for every place a file can end,
// the older 6-bit form, measuring and drawing (clipped to the text's box
// and the canvas), the stored form in both directions and what it refuses,
// palette files, and the label's layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Bitmap.h"
#include "core/Canvas.h"
#include "core/Error.h"
#include "fonts/UhwFont.h"
#include "fonts/UhwLabel.h"

namespace kroma {
namespace {

// One glyph of a test file; all Width * Height of its pixels get the palette index Index.
struct TTestGlyph {
  std::uint8_t Code, VOffset, Width, Height, Index;  // every pixel of index Index
};

// A ".uhw" file: palette entry i is (i, 255 - i, 7) and the glyphs follow.
std::vector<std::uint8_t> UhwFile(const std::vector<TTestGlyph>& glyphs, const char* signature = "UHWFNT1",
                                  std::uint8_t space = 5, std::uint8_t charSpace = 2) {
  // Layout built here: 7 signature bytes, space length, char space, a zero byte, the glyph count,
  // then 256 RGB triples, 779 bytes in all before the first glyph.
  std::vector<std::uint8_t> f(signature, signature + 7);
  f.insert(f.end(), {space, charSpace, 0, static_cast<std::uint8_t>(glyphs.size())});
  for (int i = 0; i < 256; ++i) f.insert(f.end(), {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), 7});
  for (const TTestGlyph& g : glyphs) {
    // Each glyph is a 4-byte head (code, vertical offset, width, height) followed by its pixel
    // indices.
    f.insert(f.end(), {g.Code, g.VOffset, g.Width, g.Height});
    f.insert(f.end(), std::size_t{g.Width} * g.Height, g.Index);
  }
  return f;
}

// A takes 4 + 300 bytes and B 4 + 240, so the full file is 1327 bytes.
const std::vector<TTestGlyph> kAB = {{'A', 8, 10, 30, 3}, {'B', 0, 12, 20, 4}};

// Any failed read is reported with its first message, and the font is still returned.
TUhwFont FontOf(const std::vector<std::uint8_t>& file) {
  TUhwRead read = ReadUhw(file);
  EXPECT_TRUE(read.Ok()) << (read.Messages.empty() ? "" : read.Messages.front());
  return TUhwFont{std::move(read.Font)};
}

TEST(UhwFile, EveryCutGivesItsMessageAndAnEmptyFont) {
  const std::vector<std::uint8_t> file = UhwFile(kAB);  // 779 + (4 + 300) + (4 + 240) bytes
  struct Case {
    std::size_t Length;
    std::vector<std::string> Messages;
  };
  // Cuts inside the 11 header bytes echo the bytes read so far; cuts in the palette give two
  // messages; 779 to 1082 fall in glyph 1 and 1083 to 1326 in glyph 2, 1326 being one byte short
  // of the end.
  const std::vector<Case> cases = {
      {0, {"Error loading header: "}},
      {5, {"Error loading header: UHWFN"}},
      {9, {"Error loading header: UHWFNT1\x05\x02"}},
      {11, {"Error loading color palette from file.", "Error loading palette from Uhw"}},
      {778, {"Error loading color palette from file.", "Error loading palette from Uhw"}},
      {779, {"Error loading char nr=1"}},
      {782, {"Error loading char nr=1"}},
      {1082, {"Error loading char nr=1"}},
      {1083, {"Error loading char nr=2"}},
      {1326, {"Error loading char nr=2"}},
  };
  for (const Case& c : cases) {
    // Each case reads a prefix of the good file, from empty to all but its last byte.
    const TUhwRead read = ReadUhw(std::span(file).first(c.Length));
    EXPECT_EQ(read.Messages, c.Messages) << "cut at " << c.Length;
    EXPECT_TRUE(read.Font.Empty()) << "cut at " << c.Length;
    TBitmap b(40, 40);
    // Drawing with the empty font from a failed read leaves the canvas white.
    TUhwFont{read.Font}.DrawUhwText(b.Canvas(), 0, "AB", 0);
    EXPECT_EQ(b.GetPixel(5, 20), clWhite);
  }
  EXPECT_TRUE(ReadUhw(file).Ok());
  // A wrong last signature byte gives its own single message.
  EXPECT_EQ(ReadUhw(UhwFile(kAB, "UHWFNT2")).Messages, std::vector<std::string>{"It is not an UHW File!"});
}

TEST(UhwFile, NoGlyphsAt779BytesMeasuresSpacesOnly) {
  const std::vector<std::uint8_t> file = UhwFile({});
  ASSERT_EQ(file.size(), 779u);
  // A file with no glyphs is still a valid font.
  const TUhwFont font = FontOf(file);
  EXPECT_FALSE(font.Data.Empty());
  // Palette entry i of the test file is (i, 255 - i, 7), so entry 200 is (200, 55, 7).
  EXPECT_EQ(font.Data.Palette[200], RGB(200, 55, 7));
  EXPECT_EQ(font.UhwTextHeight(), 0);
  // Letters without glyphs measure 0, so only the three spaces count, 5 each.
  EXPECT_EQ(font.UhwTextWidth("A B  "), 3 * 5);
}

TEST(UhwFile, OlderFormScalesSixBitColoursAndFixesTheSpacing) {
  // The UHOFONT signature reads the older form, and its space and char space of 9 are not used.
  std::vector<std::uint8_t> file = UhwFile(kAB, "UHOFONT", 9, 9);
  file[11 + 3 * 5] = 63;   // red of entry 5
  file[11 + 3 * 5 + 1] = 64;
  file[11 + 3 * 5 + 2] = 0;
  const TUhwFont font = FontOf(file);
  // Channels are multiplied by 4 and held at 255: 63 gives 252, 64 would give 256 and stays 255.
  EXPECT_EQ(font.Data.Palette[5], RGB(252, 255, 0));
  EXPECT_EQ(font.Data.Palette[1], RGB(4, 255, 28));  // 254 * 4 and 7 * 4
  EXPECT_EQ(font.SpaceLength(), 4);
  EXPECT_EQ(font.CharSpace(), 1);
}

TEST(UhwFile, Measuring) {
  const TUhwFont font = FontOf(UhwFile(kAB));
  // The line height is the largest offset plus height: A gives 8 + 30, B only 20.
  EXPECT_EQ(font.UhwTextHeight(), 38);  // A: offset 8 + height 30
  EXPECT_EQ(font.UhwTextWidth("AB"), 24);
  // The char space follows A but not the space, and none follows the last glyph.
  EXPECT_EQ(font.UhwTextWidth("A B"), 10 + 2 + 5 + 12);
  EXPECT_EQ(font.UhwTextWidth("ABb"), 10 + 2 + 12 + 2 + 0);  // b has no glyph; B is not last
  // UTF-8 input is measured as single-byte codes: U+00FF is code 255, which counts 10 even without
  // a glyph.
  EXPECT_EQ(font.UhwTextWidth("A\xC3\xBF"), 10 + 2 + 10);      // code 255 without a glyph counts 10
  EXPECT_EQ(font.UhwTextWidth("\xE2\x82\xAC"), 0);             // the euro sign is code 128: no glyph
  EXPECT_EQ(font.UhwTextWidth("\xE4\xB8\x80"), 0);             // not in the code page
}

TEST(UhwFile, DrawsGlyphsInTheirColoursOverTheBackground) {
  std::vector<std::uint8_t> file = UhwFile({{'A', 1, 2, 2, 9}});
  // Index 0 is the transparent index, so the glyph's bottom-right pixel leaves the background
  // showing.
  file.back() = 0;  // the last pixel is transparent
  const TUhwFont font = FontOf(file);
  TBitmap b(6, 4);
  b.Canvas().Brush.SetColor(clBlue);
  b.Canvas().FillRect(TRect{0, 0, 6, 4});
  // Code 255 without a glyph is skipped without advancing.
  font.DrawUhwText(b.Canvas(), 1, "\xC3\xBF" "A", 0);
  // Palette entry 9 of the test file is (9, 246, 7).
  const TColor ink = RGB(9, 246, 7);
  EXPECT_EQ(b.GetPixel(1, 0), clBlue);  // above the glyph's offset
  EXPECT_EQ(b.GetPixel(1, 1), ink);
  EXPECT_EQ(b.GetPixel(2, 1), ink);
  EXPECT_EQ(b.GetPixel(1, 2), ink);
  EXPECT_EQ(b.GetPixel(2, 2), clBlue);  // transparent index
  EXPECT_EQ(b.GetPixel(3, 1), clBlue);
  const std::array<TColor, 256> grey = MakeRampPalette(clBlack, clWhite);
  // A palette passed in replaces the font's own, so index 9 takes the ramp's grey 9.
  font.DrawUhwText(b.Canvas(), 1, "A", 0, &grey);
  EXPECT_EQ(b.GetPixel(1, 1), RGB(9, 9, 9));
}

TEST(UhwFile, WritesStayInsideTheTextBoxAndTheCanvas) {
  // A space glyph 200 wide: the text measures it as the space length, so
  // its drawing is cut at the box.
  const TUhwFont font = FontOf(UhwFile({{'A', 0, 4, 6, 9}, {' ', 0, 200, 6, 10}, {255, 0, 255, 6, 11}}));
  TBitmap b(300, 20);
  // A starts at x = 10 and the box ends at 20; at top row 2, A's 6 rows reach row 7, so row 8
  // stays white.
  font.DrawUhwText(b.Canvas(), 10, "A ", 2);  // box: 4 + 2 + 5 = 11 wide
  EXPECT_NE(b.GetPixel(20, 4), clWhite);
  EXPECT_EQ(b.GetPixel(21, 4), clWhite);
  EXPECT_EQ(b.GetPixel(10, 8), clWhite);  // below the line
  // Each of these calls lies partly or wholly off the 300-pixel canvas, and at top row -2 its
  // upper rows too.
  for (int x : {-1000, -3, 290, 299})      // partly or wholly off the canvas
    font.DrawUhwText(b.Canvas(), x, "\xC3\xBF \xC3\xBF", -2);
  // The later calls reach no lower than row 3, so the space glyph drawn at row 4 stays.
  EXPECT_EQ(b.GetPixel(18, 4), RGB(10, 245, 7));  // the first drawing stands
  EXPECT_EQ(b.GetPixel(21, 0), RGB(11, 244, 7));  // at -3: code 255 measures 10, its glyph is cut there
  EXPECT_EQ(b.GetPixel(22, 0), clWhite);
}

TEST(UhwFile, OffsetsPastSixteenBitsDoNotWrap) {
  std::vector<TTestGlyph> glyphs;
  // Five 255 x 255 glyphs take 65025 bytes each, so the offsets run past 65535.
  for (int i = 0; i < 5; ++i)
    glyphs.push_back({static_cast<std::uint8_t>('A' + i), 0, 255, 255, static_cast<std::uint8_t>(20 + i)});
  const TUhwFont font = FontOf(UhwFile(glyphs));
  // Offsets start at 1: E's is 4 * 65025 + 1 = 260101.
  EXPECT_EQ(font.Data.Glyphs['E'].Offset, 4u * 255 * 255 + 1);
  TBitmap b(255, 255);
  font.DrawUhwText(b.Canvas(), 0, "E", 0);
  EXPECT_EQ(b.GetPixel(0, 0), RGB(24, 231, 7));
  EXPECT_EQ(b.GetPixel(254, 254), RGB(24, 231, 7));
  // The same offset cannot be held in 16 bits, so writing the stored form throws.
  EXPECT_THROW(WriteUhwStream(font.Data), Error);  // the stored form holds 16-bit offsets
}

TEST(UhwStream, RoundTripsAndKeepsTheFont) {
  const TUhwFont font = FontOf(UhwFile(kAB));
  const std::vector<std::uint8_t> bytes = WriteUhwStream(font.Data);
  // The stored form is a 1032-byte header, 256 glyph records of 6 bytes, then the pixel pool.
  EXPECT_EQ(bytes.size(), 1032u + 1536u + font.Data.DataSize);
  const TUhwRead back = ReadUhwStream(bytes);
  ASSERT_TRUE(back.Ok());
  EXPECT_EQ(back.Font.Palette, font.Data.Palette);
  EXPECT_EQ(back.Font.Pool, font.Data.Pool);
  EXPECT_EQ(back.Font.LineHeight, 38);
  EXPECT_EQ(back.Font.SpaceLength, 5);
  for (int code = 0; code < 256; ++code) {
    const TUhwGlyph& a = font.Data.Glyphs[static_cast<std::size_t>(code)];
    const TUhwGlyph& b = back.Font.Glyphs[static_cast<std::size_t>(code)];
    EXPECT_EQ(std::tie(a.Present, a.Offset, a.Width, a.Height, a.VOffset),
              std::tie(b.Present, b.Offset, b.Width, b.Height, b.VOffset)) << code;
  }
  // Writing what was read gives the same bytes again.
  EXPECT_EQ(WriteUhwStream(back.Font), bytes);
  // An empty font is its header alone.
  EXPECT_EQ(WriteUhwStream(TUhwStrukt{}).size(), 1032u);
  EXPECT_TRUE(ReadUhwStream(WriteUhwStream(TUhwStrukt{})).Font.Empty());
}

TEST(UhwStream, RefusesWhatDoesNotHoldTogether) {
  const std::vector<std::uint8_t> good = WriteUhwStream(FontOf(UhwFile(kAB)).Data);
  // Glyph records are indexed by code right after the header, 6 bytes each.
  const std::size_t recordA = 1032 + 6 * 'A';
  const auto with = [&](std::size_t at, std::uint8_t value) {
    std::vector<std::uint8_t> b = good;
    b[at] = value;
    return b;
  };
  const std::vector<std::vector<std::uint8_t>> bad = {
      std::vector<std::uint8_t>(good.begin(), good.begin() + 1031),  // header cut
      std::vector<std::uint8_t>(good.begin(), good.end() - 1),       // pool cut
      with(recordA, 0),                                              // offset 0
      with(recordA + 1, 0xFF),                                       // offset past the pool
      with(recordA + 2, 255),                                        // width past the pool
      with(1, 30),                                                   // line height below A's 38
      with(7, 0x7F),                                                 // data size of 2 GB
  };
  // Every refused stream comes back not Ok and with an empty font, never part of one.
  for (std::size_t i = 0; i < bad.size(); ++i) {
    const TUhwRead read = ReadUhwStream(bad[i]);
    EXPECT_FALSE(read.Ok()) << i;
    EXPECT_TRUE(read.Font.Empty()) << i;
  }
}

TEST(UhwStream, TheBuiltinFont) {
  const TUhwStrukt font = BuiltinUhwFont();
  int glyphs = 0;
  for (const TUhwGlyph& g : font.Glyphs) glyphs += g.Present;
  // 35 glyphs in all: the 26 capitals and nine more.
  EXPECT_EQ(glyphs, 35);
  for (char c = 'A'; c <= 'Z'; ++c) EXPECT_TRUE(font.Glyphs[static_cast<std::size_t>(c)].Present) << c;
  EXPECT_EQ(font.LineHeight, 43);
  EXPECT_EQ(font.SpaceLength, 4);
  EXPECT_EQ(font.CharSpace, 1);
  EXPECT_EQ(font.TransparentIndex, 0);
  EXPECT_EQ(TUhwFont{font}.UhwTextWidth("bitfonts"), 0);  // lower case has no glyphs
}

TEST(UhwFile, NamesAndMissingFiles) {
  // The extension is added only when the last name part has no dot; a dot in a directory name does
  // not count, and a trailing dot counts as an extension.
  EXPECT_EQ(WithDefaultExtension("fonts/abc", ".UHW"), "fonts/abc.UHW");
  EXPECT_EQ(WithDefaultExtension("my.fonts/abc", ".UHW"), "my.fonts/abc.UHW");
  EXPECT_EQ(WithDefaultExtension("abc.uhw", ".UHW"), "abc.uhw");
  EXPECT_EQ(WithDefaultExtension("abc.", ".COL"), "abc.");

  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "kroma-uhw-test";
  std::filesystem::create_directories(dir);
  const std::vector<std::uint8_t> file = UhwFile(kAB);
  std::ofstream((dir / "Font.UHW").string(), std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                                                     static_cast<std::streamsize>(file.size()));
  // The name without an extension finds the file through the added ".UHW".
  EXPECT_TRUE(LoadUhwFile((dir / "Font").string()).Ok());
  const std::string lower = (dir / "font").string();
  // A missing file is reported with the full name and its added extension.
  EXPECT_EQ(LoadUhwFile(lower).Messages, std::vector<std::string>{"File:" + lower + ".UHW not found."});
  // A file one byte over kMaxUhwFileBytes is refused.
  std::filesystem::resize_file(dir / "Font.UHW", kMaxUhwFileBytes + 1);
  EXPECT_FALSE(LoadUhwFile((dir / "Font").string()).Ok());

  std::array<TColor, 256> palette{};
  palette.fill(clRed);
  // Seven bytes hold two full RGB triples and one stray byte; the name is looked up with ".COL"
  // added.
  std::ofstream((dir / "short.COL").string(), std::ios::binary) << "\x01\x02\x03\x04\x05\x06\x07";
  EXPECT_EQ(LoadUhwPalette("short", dir.string(), palette),
            (std::vector<std::string>{"Error loading color palette from file.", "Error loading Palette from File:short"}));
  EXPECT_EQ(palette[0], RGB(1, 2, 3));
  EXPECT_EQ(palette[1], RGB(4, 5, 6));
  EXPECT_EQ(palette[2], clRed);  // colours read before the failure stay replaced, the rest as they were
  // A missing palette file gives one message and leaves the palette alone.
  EXPECT_EQ(LoadUhwPalette("none", dir.string(), palette), std::vector<std::string>{"Error loading Palette from:none"});
  std::filesystem::remove_all(dir);
}

TEST(UhwLabel, SizeAlignmentWrapAndPalettes) {
  const TUhwFont font = FontOf(UhwFile({{'A', 0, 8, 10, 9}, {'B', 0, 8, 10, 9}}));  // char space 2, space 5
  TUhwLabel label;
  // Without a font the label keeps a size of 65 x 17.
  EXPECT_EQ(label.Width(), 65);
  EXPECT_EQ(label.Height(), 17);
  label.SetFont(&font);
  label.SetCaption("ABAB");
  EXPECT_EQ(label.Width(), 4 * 8 + 3 * 2);
  // Four 8-wide glyphs with three char spaces of 2 make 38; the height is one more than the
  // glyphs' 10.
  EXPECT_EQ(label.Height(), 11);

  label.SetAutoSize(false);
  label.SetBounds(0, 0, 100, 40);
  label.AlignmentX = taCenter;
  label.SetCaption("AAAB");  // 38 wide
  TBitmap b(100, 40);
  label.Paint(b.Canvas());
  EXPECT_EQ(b.GetPixel(30, 0), clWhite);
  // Centring puts the 38-pixel caption at (100 - 38) div 2 = 31.
  EXPECT_NE(b.GetPixel(31, 0), clWhite);  // (100 - 38) div 2

  label.WordWrap = true;
  label.SetBounds(0, 0, 30, 40);
  label.SetCaption("AB   AB AAB  A");
  // Wrapping at 30 pixels starts each new line with one space, however many separated the words.
  EXPECT_EQ(label.Lines(), (std::vector<std::string>{"AB", " AB", " AAB", " A"}));
  label.SetCaption("AAAAAAAAAA B");  // a word wider than the label still makes a line
  EXPECT_EQ(label.Lines(), (std::vector<std::string>{"AAAAAAAAAA", " B"}));
  label.AlignmentX = taRightJustify;
  label.AlignmentY = taBottomJustify;
  TBitmap c(30, 40);
  label.Paint(c.Canvas());
  // The last line " B" is right- and bottom-aligned: B starts at x = 30 - 8 and y = 40 - 10.
  EXPECT_NE(c.GetPixel(22, 30), clWhite);  // " B" right and bottom: x 30 - 8, y 40 - 10
  EXPECT_NE(c.GetPixel(29, 39), clWhite);
  EXPECT_EQ(c.GetPixel(21, 35), clWhite);

  label.SetUnderlineY(3);
  // A positive value is stored negated; a negative one is kept as given.
  EXPECT_EQ(label.UnderlineY(), -3);
  label.SetUnderlineY(-2);
  EXPECT_EQ(label.UnderlineY(), -2);

  label.PaletteMonoColor = clRed;
  label.SetPaletteType(lpMonoWhite);
  // Choosing a mono type also resets PaletteMonoColor to its colour.
  EXPECT_EQ(label.PaletteMonoColor, clWhite);
  EXPECT_EQ(label.PaintPalette()[128], RGB(128, 128, 128));
  label.SetPaletteType(lpMonoBlack);
  EXPECT_EQ(label.PaletteMonoColor, clBlack);
  // The black ramp runs the other way: entry 128 is 255 - 128 = 127.
  EXPECT_EQ(label.PaintPalette()[128], RGB(127, 127, 127));
  label.PaletteFrom = RGB(0, 100, 200);
  label.PaletteTo = RGB(255, 0, 100);
  label.SetPaletteType(lpFromTo);
  // Red and blue follow the same rule: 0 + 100 * 255 / 255 = 100 and 200 + trunc(-39.2) = 161.
  EXPECT_EQ(label.PaintPalette()[100], RGB(100, 61, 161));  // 100 + trunc(100 * -100 / 255) = 61
  label.SetPaletteType(lpOriginal);
  // lpOriginal paints with the font's own palette.
  EXPECT_EQ(label.PaintPalette(), font.Data.Palette);
}

}  // namespace
}  // namespace kroma
