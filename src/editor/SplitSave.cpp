// File > Split Save: the image cut into equal pieces, each written as its
// own GIF or JPEG file; the strips come with an HTML page that shows them
// in order.
#include <filesystem>
#include <string>
#include <vector>

#include "core/Bitmap.h"
#include "core/Canvas.h"
#include "core/Error.h"
#include "core/FileIO.h"
#include "core/IniFile.h"
#include "editor/Commands.h"
#include "editor/KromaF.h"
#include "editor/Modules.h"
#include "editor/Prompts.h"
#include "editor/WorkImage.h"
#include "files/ImageFiles.h"
#include "parsers/StringHelpers.h"
#include "parsers/XmlWriter.h"

namespace kroma {
namespace {

// Vertical stacks full-width strips from top to bottom, Horizontal sets full-height strips side by
// side, and Puzzle cuts an n x n grid.
enum class TSplit { Vertical, Horizontal, Puzzle };

struct TPiece {
  TRect Area;
  std::string File;
};

// A file name as a page refers to it: percent-encoded for the URL, then
// HTML-escaped (after the encoding nothing is left to escape, but a name
// never reaches the page raw).
std::string PageName(std::string_view name) {
  static const char* kHex = "0123456789ABCDEF";
  std::string url;
  for (unsigned char c : name) {
    // The unreserved URL characters pass as they are. Every other byte, including each byte of a
    // multi-byte character, becomes %XY.
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_' || c == '~';
    if (plain) {
      url += static_cast<char>(c);
    } else {
      url += '%';
      // High nibble, then low nibble: a space, 0x20, becomes %20.
      url += kHex[c >> 4];
      url += kHex[c & 15];
    }
  }
  return EscapeXmlAttribute(url);
}

// The pieces of a W x H image cut `n` ways, and their files beside `chosen`.
std::vector<TPiece> Pieces(TSplit split, int width, int height, int n, const std::string& chosen,
                           const std::string& ext) {
  std::vector<TPiece> pieces;
  if (split == TSplit::Vertical) {
    // Strip height is rounded down, and the leftover rows go into no piece: height 103 cut 4 ways
    // gives strips of 25 covering rows 0..99.
    const int h = height / n;
    // Names add the index and extension to the whole chosen name, extension included. pic.gif
    // gives pic.gif0.gif, pic.gif1.gif, and the page below builds the same names.
    for (int k = 0; k < n; ++k) pieces.push_back({{0, k * h, width, k * h + h}, chosen + std::to_string(k) + ext});
  } else if (split == TSplit::Horizontal) {
    const int w = width / n;
    for (int k = 0; k < n; ++k) pieces.push_back({{k * w, 0, k * w + w, height}, chosen + std::to_string(k) + ext});
  } else {
    const int cw = width / n, ch = height / n;
    // Puzzle names drop the chosen extension and add the row, then the column: pic.gif gives
    // pic00.gif, pic01.gif. With counts from ImageCount (at most 10) each index is one digit.
    const std::string base = std::filesystem::path(chosen).replace_extension().string();
    for (int r = 0; r < n; ++r)
      for (int k = 0; k < n; ++k)
        pieces.push_back({{k * cw, r * ch, (k + 1) * cw, (r + 1) * ch},
                          base + std::to_string(r) + std::to_string(k) + ext});
  }
  return pieces;
}

void SplitSave(TKromaF& f, TSplit split) {
  std::string chosen;
  if (!f.Prompts.ChooseSaveFile(SaveImageChoice(), chosen)) return;
  // The extension is compared in lowercase, so .GIF and .JPG pass, but .jpeg does not.
  const std::string ext = ToLowerAscii(std::filesystem::path(chosen).extension().string());
  if (ext != ".gif" && ext != ".jpg") {
    f.Prompts.ShowMessage("Invalid Extension!");
    return;
  }
  const TBitmap& image = f.Image();
  const int n = f.FSplitCount;
  // Vertical needs at least one row per strip, Horizontal one column per strip, and Puzzle both. A
  // 3-pixel-high image cannot be cut into 4 vertical strips.
  const bool tooMany = (split != TSplit::Horizontal && image.Height() / n < 1) ||
                       (split != TSplit::Vertical && image.Width() / n < 1);
  if (tooMany) {
    f.Prompts.ShowMessage("The image is " + std::to_string(image.Width()) + " x " + std::to_string(image.Height()) +
                          " pixels: too small for " + std::to_string(n) + " pieces a side. Nothing was saved.");
    return;
  }
  const std::vector<TPiece> pieces = Pieces(split, image.Width(), image.Height(), n, chosen, ext);
  for (const TPiece& piece : pieces) {
    TBitmap part(piece.Area.Width(), piece.Area.Height());
    part.Canvas().CopyRect(part.BoundsRect(), image, piece.Area);
    SaveImageFile(piece.File, part, false);
  }
  // A puzzle gets no page.
  if (split == TSplit::Puzzle) return;
  // The page is written beside the pieces, so its image sources are bare file names.
  const std::string name = std::filesystem::path(chosen).filename().string();
  std::vector<std::string> lines = {"<HTML><HEADER><TITLE>Kroma Split</TITLE>", "</HEADER>", "<BODY>"};
  std::string row;
  for (int k = 0; k < n; ++k) {
    const std::string tag = "<IMG SRC=\"" + PageName(name + std::to_string(k) + ext) + "\">";
    // Each vertical strip ends with <BR> so the strips stack. Horizontal strips share one line so
    // they sit side by side.
    if (split == TSplit::Vertical)
      lines.push_back(tag + "<BR>");
    else
      row += tag;
  }
  if (split == TSplit::Horizontal) lines.push_back(row);
  lines.push_back("</BODY></HTML>");
  std::string page;
  for (const std::string& line : lines) page += line + "\r\n";
  WriteFileAtomic(std::filesystem::path(chosen).replace_extension(".htm").string(), page.data(), page.size());
}

void ImageCount(TKromaF& f) {
  const std::string answer = f.InputBox("Enter Image Count (2..10)", "2", "Kroma Split Save");
  int count = 2;
  // An answer that is not a number counts as 2.
  if (!TryStrToInt(answer, count)) count = 2;
  // A count outside 2..10 is dropped without a message, and the previous count stays.
  if (count < 2 || count > 10) return;
  f.FSplitCount = count;
  // The caption shows the count taken ("many" is read as the default 2).
  f.FImageCountText = std::to_string(count);
}

}  // namespace

void RegisterSplitSaveCommands(TCommandTable& t) {
  t.Add({.Id = "VerticalSplit1Click", .Path = "&File/Split Save/&Vertical Split...",
         .Run = [](TKromaF& f) { SplitSave(f, TSplit::Vertical); }, .KeepsPixelFormat = true});
  t.Add({.Id = "HorizontalSplit1Click", .Path = "&File/Split Save/&Horizontal Split...",
         .Run = [](TKromaF& f) { SplitSave(f, TSplit::Horizontal); }, .KeepsPixelFormat = true});
  t.Add({.Id = "PuzzleSplit1Click", .Path = "&File/Split Save/&Puzzle Split...",
         .Run = [](TKromaF& f) { SplitSave(f, TSplit::Puzzle); }, .KeepsPixelFormat = true});
  t.Add({.Id = "ImageCount1Click", .Path = "&File/Split Save/Image Count...", .Run = ImageCount,
         .Caption = [](const TKromaF& f) {
           // Until a count is taken, the caption shows no number.
           return f.FImageCountText.empty() ? std::string("Image Count...") : "Image Count=" + f.FImageCountText;
         },
         .KeepsPixelFormat = true});
}

}  // namespace kroma
