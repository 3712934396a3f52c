// Makes the program's UHW bitmap fonts from outline fonts drawn with our
// canvas: letters in a colour ramp from top to bottom with a dark outline,
// palette index 0 transparent. Writes the built-in font in stored form as
// C bytes, and the fonts of the "fonts" folder as ".uhw" files. Run by hand
// when the fonts change (the outline fonts come from fontconfig):
//   build/tools/kroma_make_uhw_fonts src/fonts/BuiltinUhwFont.inc data/fonts
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "core/Bitmap.h"
#include "core/Canvas.h"
#include "core/Error.h"
#include "core/FileIO.h"
#include "core/TextEncoding.h"
#include "fonts/UhwFont.h"

namespace {

using namespace kroma;

struct TGlyphImage {
  std::uint8_t Code = 0;
  int Top = 0;  // the glyph's top row below the cell's top
  int Width = 0, Height = 0;
  std::vector<bool> Ink;  // Width x Height, with a free border of one pixel
};

struct TFontRecipe {
  std::string Face;
  TFontStyles Style = 0;
  int PixelHeight = 0;
  std::string Characters;  // Windows-1252 codes
  TColor Top = clWhite, Bottom = clBlack, Outline = clBlack;
  int LineHeight = 0;   // 0: as the glyphs come
  int SpaceLength = 0;  // 0: a quarter of the pixel height
};

// The glyph of one character: drawn in black on white, anti-aliased, and
// taken as ink where it is at least half dark; cut to its ink plus one
// pixel for the outline.
TGlyphImage RenderGlyph(const TFontRecipe& recipe, std::uint8_t code) {
  const int cell = recipe.PixelHeight * 3;
  TBitmap b(cell, cell);
  TCanvas& c = b.Canvas();
  c.Brush.SetColor(clWhite);
  c.FillRect(TRect{0, 0, cell, cell});
  c.Font.Name = recipe.Face;
  c.Font.Style = recipe.Style;
  c.Font.SetPixelHeight(recipe.PixelHeight);
  c.Brush.SetStyle(bsClear);
  std::string text;
  AppendUtf8(text, AnsiToUnicode(code));
  c.TextOut(recipe.PixelHeight / 2, recipe.PixelHeight / 2, text);
  int left = cell, right = -1, top = cell, bottom = -1;
  for (int y = 0; y < cell; ++y)
    for (int x = 0; x < cell; ++x)
      if (b.ScanLine(y)[3 * x + 1] < 128) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  TGlyphImage g;
  g.Code = code;
  if (right < 0) return g;
  g.Width = right - left + 3;
  g.Height = bottom - top + 3;
  g.Top = top - 1;
  g.Ink.assign(static_cast<std::size_t>(g.Width * g.Height), false);
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      g.Ink[static_cast<std::size_t>((y - top + 1) * g.Width + (x - left + 1))] = b.ScanLine(y)[3 * x + 1] < 128;
  return g;
}

TUhwStrukt MakeFont(const TFontRecipe& recipe) {
  std::vector<TGlyphImage> glyphs;
  for (char ch : recipe.Characters) glyphs.push_back(RenderGlyph(recipe, static_cast<std::uint8_t>(ch)));
  int top = 1 << 20, bottom = 0;
  for (const TGlyphImage& g : glyphs)
    if (g.Width > 0) top = std::min(top, g.Top), bottom = std::max(bottom, g.Top + g.Height);
  const int natural = bottom - top;
  const int lineHeight = std::max(natural, recipe.LineHeight);
  const int pad = (lineHeight - natural) / 2;

  TUhwStrukt font;
  font.SpaceLength = static_cast<std::uint8_t>(recipe.SpaceLength > 0 ? recipe.SpaceLength
                                                                     : std::max(4, recipe.PixelHeight / 4));
  font.CharSpace = 1;
  font.TransparentIndex = 0;
  font.LineHeight = lineHeight;
  font.Palette[0] = RGB(255, 0, 255);
  font.Palette[1] = recipe.Outline;
  const std::array<TColor, 256> ramp = MakeRampPalette(recipe.Top, recipe.Bottom);
  for (std::size_t i = 2; i < 256; ++i) font.Palette[i] = ramp[i];
  font.Pool.push_back(0);  // offsets are 1-based
  for (const TGlyphImage& g : glyphs) {
    if (g.Width == 0) continue;
    TUhwGlyph& record = font.Glyphs[g.Code];
    record = {.Present = true, .Offset = static_cast<std::uint32_t>(font.Pool.size()),
              .Width = static_cast<std::uint8_t>(g.Width), .Height = static_cast<std::uint8_t>(g.Height),
              .VOffset = static_cast<std::uint8_t>(g.Top - top + pad)};
    const auto ink = [&](int x, int y) {
      return x >= 0 && y >= 0 && x < g.Width && y < g.Height && g.Ink[static_cast<std::size_t>(y * g.Width + x)];
    };
    for (int y = 0; y < g.Height; ++y)
      for (int x = 0; x < g.Width; ++x) {
        std::uint8_t index = 0;
        if (ink(x, y)) {
          const int row = record.VOffset + y;
          index = static_cast<std::uint8_t>(2 + row * 253 / std::max(1, lineHeight - 1));
        } else if (ink(x - 1, y) || ink(x + 1, y) || ink(x, y - 1) || ink(x, y + 1) || ink(x - 1, y - 1) ||
                   ink(x + 1, y - 1) || ink(x - 1, y + 1) || ink(x + 1, y + 1)) {
          index = 1;
        }
        font.Pool.push_back(index);
      }
  }
  // The pool's first byte is not glyph data: drop it and shift the offsets.
  font.Pool.erase(font.Pool.begin());
  font.DataSize = static_cast<std::uint32_t>(font.Pool.size());
  return font;
}

// The ".uhw" file of a font: the header, the palette (6-bit components for
// the older form) and the glyphs in code order.
std::vector<std::uint8_t> UhwFileBytes(const TUhwStrukt& font, bool sixBit) {
  std::vector<std::uint8_t> out;
  const std::string signature = sixBit ? "UHOFONT" : "UHWFNT1";
  out.insert(out.end(), signature.begin(), signature.end());
  int count = 0;
  for (const TUhwGlyph& g : font.Glyphs) count += g.Present;
  out.push_back(font.SpaceLength);
  out.push_back(font.CharSpace);
  out.push_back(font.TransparentIndex);
  out.push_back(static_cast<std::uint8_t>(count));
  for (TColor c : font.Palette) {
    const int shift = sixBit ? 2 : 0;
    out.push_back(static_cast<std::uint8_t>(GetRValue(c) >> shift));
    out.push_back(static_cast<std::uint8_t>(GetGValue(c) >> shift));
    out.push_back(static_cast<std::uint8_t>(GetBValue(c) >> shift));
  }
  for (std::size_t code = 0; code < 256; ++code) {
    const TUhwGlyph& g = font.Glyphs[code];
    if (!g.Present) continue;
    out.push_back(static_cast<std::uint8_t>(code));
    out.push_back(g.VOffset);
    out.push_back(g.Width);
    out.push_back(g.Height);
    const auto from = font.Pool.begin() + (g.Offset - 1);
    out.insert(out.end(), from, from + g.Width * g.Height);
  }
  return out;
}

std::string Printable() {
  std::string s;
  for (int c = 33; c < 127; ++c) s += static_cast<char>(c);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s BUILTIN.inc FONTS-FOLDER\n", argv[0]);
    return 2;
  }
  try {
    // The built-in font: capitals and nine signs, line height 43.
    const TFontRecipe builtin{.Face = "DejaVu Sans", .Style = fsBold, .PixelHeight = 38,
                              .Characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ!?.,-:'&+",
                              .Top = RGB(255, 236, 120), .Bottom = RGB(214, 40, 24), .Outline = RGB(48, 16, 8),
                              .LineHeight = 43, .SpaceLength = 4};
    const TUhwStrukt font = MakeFont(builtin);
    if (font.LineHeight != 43) throw Error("the built-in font came out " + std::to_string(font.LineHeight) + " high");
    std::string text = "// Written by tools/MakeUhwFonts.cpp.\n";
    const std::vector<std::uint8_t> stream = WriteUhwStream(font);
    for (std::size_t i = 0; i < stream.size(); ++i)
      text += std::to_string(stream[i]) + (i % 24 == 23 ? ",\n" : ",");
    text += "\n";
    WriteFileAtomic(argv[1], text.data(), text.size());

    const std::string folder = argv[2];
    const std::string latin = "\xC4\xD6\xDC\xE4\xF6\xFC\xDF\xE9\xE8\xE0\xE7\xF1\x80";
    const struct {
      const char* File;
      TFontRecipe Recipe;
      bool SixBit;
    } files[] = {
        {"sunset.uhw",
         {.Face = "DejaVu Sans", .Style = fsBold, .PixelHeight = 24, .Characters = Printable() + latin,
          .Top = RGB(255, 240, 140), .Bottom = RGB(200, 30, 60), .Outline = RGB(40, 10, 20)},
         false},
        {"ocean.uhw",
         {.Face = "DejaVu Serif", .Style = fsBold, .PixelHeight = 20, .Characters = Printable() + latin,
          .Top = RGB(170, 240, 255), .Bottom = RGB(10, 40, 140), .Outline = RGB(0, 0, 40)},
         false},
        {"terminal.uhw",
         {.Face = "DejaVu Sans Mono", .PixelHeight = 16, .Characters = Printable(), .Top = RGB(180, 255, 180),
          .Bottom = RGB(20, 120, 40), .Outline = RGB(0, 24, 0)},
         true},
    };
    for (const auto& f : files) {
      const TUhwStrukt made = MakeFont(f.Recipe);
      WriteFileAtomic(folder + "/" + f.File, UhwFileBytes(made, f.SixBit));
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
