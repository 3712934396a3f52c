#pragma once
// UHW fonts: colour bitmap fonts whose glyphs are small rectangles of
// indices into the font's own 256-colour palette, one index transparent.
// Read from ".uhw" files (UHWFNT1, or the older UHOFONT with 6-bit colours)
// and read and written in the stored (stream) form; text is measured and
// drawn in them. Characters are the Windows-1252 codes of the text's
// characters; those the code page lacks have no glyph.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Types.h"

namespace kroma {

class TCanvas;

struct TUhwGlyph {
  bool Present = false;
  std::uint32_t Offset = 0;  // 1-based position of the first index byte in the pool
  std::uint8_t Width = 0, Height = 0, VOffset = 0;
};

// The font data. Empty (DataSize 0) until a font is read; an empty font
// draws nothing.
struct TUhwStrukt {
  std::uint8_t SpaceLength = 4;
  int LineHeight = 0;  // the largest glyph height + vertical offset
  std::uint8_t TransparentIndex = 0;
  std::uint8_t CharSpace = 2;
  std::uint32_t DataSize = 0;
  std::array<TColor, 256> Palette{};
  std::array<TUhwGlyph, 256> Glyphs{};
  std::vector<std::uint8_t> Pool;  // DataSize bytes

  bool Empty() const { return DataSize == 0; }
  // Empties the font; the spacing and palette stay.
  void Clear();
};

// The largest ".uhw" file read: a font of 256 glyphs of 255 x 255 is
// about 16.6 MB.
inline constexpr std::size_t kMaxUhwFileBytes = std::size_t{17} << 20;

// The outcome of a read: the font (empty after a failure) and the
// messages to show, in order.
struct TUhwRead {
  TUhwStrukt Font;
  std::vector<std::string> Messages;
  bool Ok() const { return Messages.empty(); }
};

// A ".uhw" file's bytes.
TUhwRead ReadUhw(std::span<const std::uint8_t> bytes);
// The file itself: ".UHW" is added when the name has no dot. A file that
// is missing or too large gives its message.
TUhwRead LoadUhwFile(const std::string& name);

// The stored form: 1032 header bytes, then (for a font with data) 256
// glyph records and the pool. Writing throws Error for glyph data whose
// offsets the form's 16 bits cannot hold.
std::vector<std::uint8_t> WriteUhwStream(const TUhwStrukt& font);
// Checks sizes, offsets and glyph sizes against the pool and the line
// height; a form that does not hold together gives a message and an empty
// font.
TUhwRead ReadUhwStream(std::span<const std::uint8_t> bytes);

// The name a font or palette file is opened by: `ext` (".UHW", ".COL") is
// added when the file's own name has no dot.
std::string WithDefaultExtension(const std::string& name, const char* ext);

// The font as TUhwFont holds it: its data, with CharSpace and SpaceLength
// kept in step with it.
class TUhwFont {
 public:
  TUhwStrukt Data;
  int CharSpace() const { return Data.CharSpace; }
  int SpaceLength() const { return Data.SpaceLength; }
  void SetCharSpace(int v) { Data.CharSpace = static_cast<std::uint8_t>(v); }
  void SetSpaceLength(int v) { Data.SpaceLength = static_cast<std::uint8_t>(v); }

  // The width of the text: a space counts the space length, code 255
  // counts 10, a character with a glyph its width and the char space
  // (but after the last), any other character nothing.
  int UhwTextWidth(std::string_view utf8) const;
  int UhwTextHeight() const { return Data.LineHeight; }
  // Draws the text with its top-left at (x, y) over what the canvas shows
  // there, in the font's colours or in `palette`; every pixel is kept
  // within the text's measured box and the canvas.
  void DrawUhwText(TCanvas& canvas, int x, std::string_view utf8, int y,
                   const std::array<TColor, 256>* palette = nullptr) const;
};

// A ".col" palette file: 256 triples of red, green and blue. ".COL" is
// added when the name has no dot; a relative name is taken in `folder`.
// The colours read before a failure stay in `palette`; the messages say
// what failed.
std::vector<std::string> LoadUhwPalette(const std::string& name, const std::string& folder,
                                        std::array<TColor, 256>& palette);

// Entry i of 256: each of red, green and blue a + trunc(i * (b - a) / 255).
std::array<TColor, 256> MakeRampPalette(TColor a, TColor b);

// The font made for the program, in stored form: capitals and a few signs.
TUhwStrukt BuiltinUhwFont();

}  // namespace kroma
