/*
 * Loads, stores and draws bitmap fonts whose glyphs are rows of palette indices. ReadUhw parses a
 * UHW file (an 11-byte header, a 768-byte palette and a counted list of glyphs) into a TUhwStrukt.
 * In that struct, glyph records point into one pixel pool by 1-based offsets. WriteUhwStream and
 * ReadUhwStream keep the same structure in a fixed layout: 1032 header bytes, 256 six-byte
 * records, then the pool. Text becomes Windows-1252 codes, which CodesWidth measures and
 * DrawUhwText paints onto a copy of the covered canvas area. Read failures clear the glyphs and
 * return messages rather than throw.
 */
#include "fonts/UhwFont.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/Bitmap.h"
#include "core/Canvas.h"
#include "core/Error.h"
#include "core/FileIO.h"
#include "core/TextEncoding.h"

namespace kroma {
namespace {

// Seven signature bytes, then space length, character spacing, transparent index and glyph count,
// one byte each.
constexpr std::size_t kHeaderBytes = 11;
constexpr std::size_t kPaletteBytes = 768;
// Four setting bytes, a little-endian 32-bit data size and 256 little-endian colours: 4 + 4 +
// 1024.
constexpr std::size_t kStreamHeaderBytes = 1032;
constexpr std::size_t kGlyphRecordBytes = 6;

// Reads forward through a byte span; every read says whether the bytes
// were there.
class TByteReader {
 public:
  explicit TByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::size_t Left() const { return bytes_.size() - pos_; }
  // On a short read, out and the position stay as they were.
  bool Take(std::size_t n, std::span<const std::uint8_t>& out) {
    if (Left() < n) return false;
    out = bytes_.subspan(pos_, n);
    pos_ += n;
    return true;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

// 256 triples of red, green and blue; on a short read the colours read
// so far stay.
bool ReadPalette(TByteReader& in, std::array<TColor, 256>& palette) {
  for (TColor& c : palette) {
    std::span<const std::uint8_t> rgb;
    if (!in.Take(3, rgb)) return false;
    // Bytes are taken as red, green, blue unscaled; ReadUhw scales the 6-bit variant afterwards.
    c = RGB(rgb[0], rgb[1], rgb[2]);
  }
  return true;
}
constexpr const char* kPaletteReadError = "Error loading color palette from file.";

// Clear keeps the palette, spacing and transparent index, so a failed read still carries those
// values as read so far.
TUhwRead Failed(TUhwRead read, std::string message) {
  read.Font.Clear();
  read.Messages.push_back(std::move(message));
  return read;
}

// Stretches a 0..63 channel to 0..252; larger values are capped at 255.
std::uint8_t Scale6Bit(std::uint8_t c) { return static_cast<std::uint8_t>(std::min(255, c * 4)); }

void PutLe32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
std::uint32_t GetLe32(const std::uint8_t* p) {
  return p[0] | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}

// The font's code of each character of the text: its Windows-1252 byte,
// or -1 for a character the code page lacks.
std::vector<int> Codes(std::string_view utf8) {
  std::vector<int> codes;
  for (char32_t c : DecodeUtf8(utf8)) {
    const auto code = UnicodeToAnsi(c);
    codes.push_back(code ? *code : -1);
  }
  return codes;
}

std::int64_t CodesWidth(const TUhwStrukt& d, const std::vector<int>& codes) {
  // A 64-bit sum, so long texts cannot overflow before UhwTextWidth caps the result.
  std::int64_t width = 0;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const int code = codes[i];
    // A space always counts SpaceLength and code 255 a fixed 10, even with a stored glyph. A
    // present glyph counts its width plus CharSpace, except after the last character; unknown or
    // absent codes add nothing. For two glyphs of 5 and 6 with CharSpace 1: 5 + 1 + 6 = 12.
    if (code == ' ')
      width += d.SpaceLength;
    else if (code == 255)
      width += 10;
    else if (code >= 0 && d.Glyphs[static_cast<std::size_t>(code)].Present)
      width += d.Glyphs[static_cast<std::size_t>(code)].Width + (i + 1 < codes.size() ? d.CharSpace : 0);
  }
  return width;
}

}  // namespace

// Also frees the pool's memory; palette, SpaceLength, CharSpace and TransparentIndex are left as
// they are.
void TUhwStrukt::Clear() {
  LineHeight = 0;
  DataSize = 0;
  Glyphs = {};
  Pool.clear();
  Pool.shrink_to_fit();
}

std::string WithDefaultExtension(const std::string& name, const char* ext) {
  // Only the file-name part is searched for a dot, so "fonts.d/big" still gains the extension
  // while "big.fnt" is kept.
  const std::string file = std::filesystem::path(name).filename().string();
  return file.find('.') == std::string::npos ? name + ext : name;
}

TUhwRead ReadUhw(std::span<const std::uint8_t> bytes) {
  TUhwRead read;
  TUhwStrukt& font = read.Font;
  font.Clear();
  TByteReader in(bytes);

  std::span<const std::uint8_t> header;
  if (!in.Take(kHeaderBytes, header)) {
    std::string got;
    // The whole short input goes into the message, each byte read as a Windows-1252 character.
    for (std::uint8_t b : bytes) AppendUtf8(got, AnsiToUnicode(b));
    return Failed(std::move(read), "Error loading header: " + got);
  }
  const std::string_view signature(reinterpret_cast<const char*>(header.data()), 7);
  const bool sixBit = signature == "UHOFONT";
  // "UHOFONT" marks the 6-bit-palette variant; any signature other than it or "UHWFNT1" is
  // rejected.
  if (!sixBit && signature != "UHWFNT1") return Failed(std::move(read), "It is not an UHW File!");
  font.SpaceLength = header[7];
  font.CharSpace = header[8];
  font.TransparentIndex = header[9];
  const int count = header[10];
  font.LineHeight = 0;

  if (!ReadPalette(in, font.Palette)) {
    read.Messages.push_back(kPaletteReadError);
    // A palette failure leaves two messages, kPaletteReadError first.
    return Failed(std::move(read), "Error loading palette from Uhw");
  }
  if (sixBit) {
    // For this variant the header's spacing bytes are ignored in favour of 4 and 1.
    for (TColor& c : font.Palette) c = RGB(Scale6Bit(GetRValue(c)), Scale6Bit(GetGValue(c)), Scale6Bit(GetBValue(c)));
    font.SpaceLength = 4;
    font.CharSpace = 1;
  }

  // The pool is as large as the file, which always holds the glyph data.
  font.Pool.assign(bytes.size(), 0);
  // The 1-based pool offset of the next glyph; offset 0 is never used and marks no glyph in the
  // stored form.
  std::uint32_t write = 1;
  for (int k = 1; k <= count; ++k) {
    std::span<const std::uint8_t> entry, pixels;
    if (!in.Take(4, entry)) return Failed(std::move(read), "Error loading char nr=" + std::to_string(k));
    // Each entry is code, vertical offset, width and height, followed by width * height index
    // bytes; a 3 by 4 glyph takes 12.
    const std::size_t size = std::size_t{entry[2]} * entry[3];
    if (!in.Take(size, pixels)) return Failed(std::move(read), "Error loading char nr=" + std::to_string(k));
    // A code listed twice keeps its last record; the earlier pixels stay in the pool,
    // unreferenced.
    TUhwGlyph& g = font.Glyphs[entry[0]];
    g = {.Present = true, .Offset = write, .Width = entry[2], .Height = entry[3], .VOffset = entry[1]};
    // The line height becomes the lowest glyph bottom, height plus vertical offset, over all
    // glyphs.
    font.LineHeight = std::max(font.LineHeight, entry[3] + entry[1]);
    std::copy(pixels.begin(), pixels.end(), font.Pool.begin() + (write - 1));
    write += static_cast<std::uint32_t>(size);
  }
  // DataSize equals the pool size, the whole file length, not the sum of glyph bytes; bytes after
  // the last glyph are ignored.
  font.DataSize = static_cast<std::uint32_t>(bytes.size());
  return read;
}

TUhwRead LoadUhwFile(const std::string& name) {
  const std::string path = WithDefaultExtension(name, ".UHW");
  std::error_code ec;
  const bool regular = std::filesystem::is_regular_file(path, ec);
  const std::uintmax_t size = regular ? std::filesystem::file_size(path, ec) : 0;
  TUhwRead read;
  // A missing path, a non-regular file, a failed size query and a failed read all report "not
  // found".
  if (!regular || ec) return Failed(std::move(read), "File:" + path + " not found.");
  if (size > kMaxUhwFileBytes) return Failed(std::move(read), "File:" + path + " is too large for a bitmap font.");
  std::vector<std::uint8_t> bytes;
  try {
    bytes = ReadWholeFile(path, kMaxUhwFileBytes);
  } catch (const Error&) {
    return Failed(std::move(read), "File:" + path + " not found.");
  }
  return ReadUhw(bytes);
}

std::vector<std::uint8_t> WriteUhwStream(const TUhwStrukt& font) {
  // The stored form keeps the line height in one byte.
  if (font.LineHeight > 255)
    throw Error("A bitmap font with a line height of " + std::to_string(font.LineHeight) + " cannot be stored.");
  std::vector<std::uint8_t> out;
  // An empty font is written as the header alone.
  out.reserve(kStreamHeaderBytes + (font.Empty() ? 0 : 256 * kGlyphRecordBytes + font.DataSize));
  out.push_back(font.SpaceLength);
  out.push_back(static_cast<std::uint8_t>(font.LineHeight));
  out.push_back(font.TransparentIndex);
  out.push_back(font.CharSpace);
  PutLe32(out, font.DataSize);
  for (TColor c : font.Palette) PutLe32(out, static_cast<std::uint32_t>(c));
  if (font.Empty()) return out;
  // Records address the pool by offset, so a pool that disagrees with DataSize stops the write.
  if (font.Pool.size() != font.DataSize) throw Error("The bitmap font's glyph data is damaged.");
  for (const TUhwGlyph& g : font.Glyphs) {
    // A zero-width glyph is written as an all-zero record, which ReadUhwStream skips as absent.
    const bool stored = g.Present && g.Width > 0;
    if (stored && g.Offset > 0xFFFF)
      throw Error("The bitmap font's glyph data is larger than 65535 bytes and cannot be stored.");
    const std::uint32_t offset = stored ? g.Offset : 0;
    out.push_back(static_cast<std::uint8_t>(offset));
    out.push_back(static_cast<std::uint8_t>(offset >> 8));
    out.push_back(stored ? g.Width : 0);
    out.push_back(stored ? g.Height : 0);
    out.push_back(stored ? g.VOffset : 0);
    out.push_back(0);
  }
  out.insert(out.end(), font.Pool.begin(), font.Pool.end());
  return out;
}

TUhwRead ReadUhwStream(std::span<const std::uint8_t> bytes) {
  TUhwRead read;
  TUhwStrukt& font = read.Font;
  font.Clear();
  if (bytes.size() < kStreamHeaderBytes) return Failed(std::move(read), "The stored bitmap font is incomplete.");
  const std::uint8_t* p = bytes.data();
  font.SpaceLength = p[0];
  font.LineHeight = p[1];
  font.TransparentIndex = p[2];
  font.CharSpace = p[3];
  const std::uint32_t dataSize = GetLe32(p + 4);
  for (std::size_t i = 0; i < 256; ++i) font.Palette[i] = static_cast<TColor>(GetLe32(p + 8 + 4 * i));
  // A zero data size yields a font with settings and palette but no glyphs, and no error.
  if (dataSize == 0) return read;

  const std::size_t records = kStreamHeaderBytes;
  const std::size_t pool = records + 256 * kGlyphRecordBytes;
  // Testing bytes.size() < pool first keeps the subtraction from wrapping.
  if (dataSize > kMaxUhwFileBytes || bytes.size() < pool || bytes.size() - pool < dataSize)
    return Failed(std::move(read), "The stored bitmap font is incomplete.");
  for (std::size_t code = 0; code < 256; ++code) {
    const std::uint8_t* r = p + records + kGlyphRecordBytes * code;
    const std::uint32_t offset = r[0] | (std::uint32_t{r[1]} << 8);
    TUhwGlyph& g = font.Glyphs[code];
    if (r[2] == 0) continue;
    g = {.Present = true, .Offset = offset, .Width = r[2], .Height = r[3], .VOffset = r[4]};
    // The last pool byte the glyph uses, in 64 bits; offset 10 with a 3 by 4 glyph gives 9 + 12 =
    // 21, so dataSize must be at least 21.
    const std::uint64_t end = std::uint64_t{offset} - 1 + std::uint64_t{g.Width} * g.Height;
    if (offset == 0 || end > dataSize || g.Height + g.VOffset > font.LineHeight)
      return Failed(std::move(read), "The stored bitmap font's glyph " + std::to_string(code) + " does not fit its data.");
  }
  font.Pool.assign(p + pool, p + pool + dataSize);
  font.DataSize = dataSize;
  return read;
}

int TUhwFont::UhwTextWidth(std::string_view utf8) const {
  return static_cast<int>(std::min<std::int64_t>(CodesWidth(Data, Codes(utf8)), INT_MAX));
}

void TUhwFont::DrawUhwText(TCanvas& canvas, int x, std::string_view utf8, int y,
                           const std::array<TColor, 256>* palette) const {
  if (Data.Empty()) return;
  const std::vector<int> codes = Codes(utf8);
  // The text's box, cut to the canvas: only that part is ever made.
  const std::int64_t width = CodesWidth(Data, codes);
  const TBitmap& target = canvas.Bitmap();
  // x and y may be negative; the box starts at the canvas edge, and dx, dy hold the text origin
  // inside it. Example: x = -5 with 40 pixels of text on a 100-wide canvas gives left 0, right 35,
  // w 35 and dx -5.
  const std::int64_t left = std::max<std::int64_t>(x, 0), top = std::max(y, 0);
  const std::int64_t right = std::min<std::int64_t>(std::int64_t{x} + width, target.Width());
  const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{y} + Data.LineHeight, target.Height());
  if (right <= left || bottom <= top) return;
  const int w = static_cast<int>(right - left), h = static_cast<int>(bottom - top);
  const int dx = static_cast<int>(x - left), dy = static_cast<int>(y - top);  // text origin in the work bitmap
  // The box's bounds in work coordinates: pixels beyond the measured box
  // are not written even where the canvas goes on.
  const std::int64_t boxRight = std::min<std::int64_t>(dx + width, w);
  const std::int64_t boxBottom = std::min<std::int64_t>(dy + std::int64_t{Data.LineHeight}, h);

  TBitmap work(w, h);
  // The covered area is copied first, so transparent glyph pixels keep the canvas colours when the
  // work bitmap is drawn back.
  work.Canvas().CopyRect(TRect{0, 0, w, h}, target, TRect{static_cast<int>(left), static_cast<int>(top),
                                                          static_cast<int>(right), static_cast<int>(bottom)});
  // A caller palette replaces only the colours; the indices and the transparent index stay the
  // font's.
  const std::array<TColor, 256>& colours = palette ? *palette : Data.Palette;
  std::int64_t px = 0;
  for (const int code : codes) {
    if (code < 0) continue;
    const TUhwGlyph& g = Data.Glyphs[static_cast<std::size_t>(code)];
    // The advance follows the glyph table here. An absent space moves by SpaceLength, and other
    // absent or unknown codes do not move. A present glyph, a space glyph included, moves by its
    // width plus CharSpace.
    if (!g.Present) {
      if (code == ' ') px += Data.SpaceLength;
      continue;
    }
    if (dx + px >= boxRight) break;  // the rest lies past the box
    if (dx + px + g.Width <= 0) {      // wholly left of the canvas
      px += g.Width + Data.CharSpace;
      continue;
    }
    for (int r = 0; r < g.Height; ++r) {
      const std::int64_t row = dy + std::int64_t{r} + g.VOffset;
      if (row < 0 || row >= boxBottom) continue;
      std::uint8_t* line = work.ScanLine(static_cast<int>(row));
      // Offsets are 1-based, hence the - 1; each glyph row is Width bytes long.
      const std::size_t from = std::size_t{g.Offset} - 1 + static_cast<std::size_t>(r) * g.Width;
      for (int k = 0; k < g.Width; ++k) {
        const std::int64_t col = dx + px + k;
        if (col < 0) continue;
        if (col >= boxRight) break;
        const std::size_t at = from + static_cast<std::size_t>(k);
        // The row stops if the pool ends before the glyph's bytes do.
        if (at >= Data.Pool.size()) break;
        const std::uint8_t i = Data.Pool[at];
        if (i == Data.TransparentIndex) continue;
        const TColor c = ColorToRGB(colours[i]);
        // Pixels are written as blue, green, red, three bytes per column.
        std::uint8_t* q = line + 3 * col;
        q[0] = GetBValue(c);
        q[1] = GetGValue(c);
        q[2] = GetRValue(c);
      }
    }
    px += g.Width + Data.CharSpace;
  }
  canvas.Draw(static_cast<int>(left), static_cast<int>(top), work);
}

std::array<TColor, 256> MakeRampPalette(TColor a, TColor b) {
  a = ColorToRGB(a);
  b = ColorToRGB(b);
  // Entry 0 is the first colour and entry 255 the second; going from 255 to 0, i = 128 gives 255 -
  // 128 = 127.
  const auto ramp = [](int from, int to, int i) { return static_cast<std::uint8_t>(from + i * (to - from) / 255); };
  std::array<TColor, 256> palette{};
  for (int i = 0; i < 256; ++i)
    palette[static_cast<std::size_t>(i)] = RGB(ramp(GetRValue(a), GetRValue(b), i), ramp(GetGValue(a), GetGValue(b), i),
                                              ramp(GetBValue(a), GetBValue(b), i));
  return palette;
}

std::vector<std::string> LoadUhwPalette(const std::string& name, const std::string& folder,
                                        std::array<TColor, 256>& palette) {
  // An empty name loads nothing, reports nothing and leaves the palette as it was.
  if (name.empty()) return {};
  std::string path = WithDefaultExtension(name, ".COL");
  // A relative name is looked up in folder; an absolute one is used as given.
  if (std::filesystem::path(path).is_relative()) path = (std::filesystem::path(folder) / path).string();
  std::vector<std::uint8_t> bytes;
  try {
    // A palette is 768 bytes; a longer file is read no further.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw Error("not found");
    bytes.resize(kPaletteBytes);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // gcount keeps only the bytes actually read, so a short file yields fewer than 768.
    bytes.resize(static_cast<std::size_t>(file.gcount()));
  } catch (const Error&) {
    return {"Error loading Palette from:" + name};
  }
  TByteReader in(bytes);
  // A short file fills the colours it covers, keeps the rest of the palette and returns two
  // messages; an empty vector means success.
  if (!ReadPalette(in, palette)) return {kPaletteReadError, "Error loading Palette from File:" + name};
  return {};
}

}  // namespace kroma
