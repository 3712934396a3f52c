/*
 * Lays out and paints a caption in a borrowed UHW font. The font, caption and auto-size setters
 * call AdjustSize, and AdjustSize resizes the box through SetBounds, so both sides stay within 0
 * .. kMaxUhwLabelSide. A paint takes the palette from PaintPalette and fills the background if the
 * label is opaque. It splits the caption with Lines, at most 255 lines of at most 255 characters,
 * then aligns each line in the box, draws it and underlines it. Without a font nothing is resized
 * or painted.
 */
#include "fonts/UhwLabel.h"

#include <algorithm>

#include "core/Canvas.h"
#include "fonts/UhwFont.h"

namespace kroma {
namespace {

constexpr std::size_t kMaxLines = 255;
constexpr std::size_t kMaxLineChars = 255;

// The first `count` characters of UTF-8 text (continuation bytes are not
// counted as characters).
std::string FirstChars(const std::string& s, std::size_t count) {
  // Counts only lead bytes, so for "aé b" (a, C3, A9, space, b) and count 2 the cut comes at the
  // space: "aé".
  std::size_t chars = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
    if (chars++ == count) return s.substr(0, i);
  }
  return s;
}

}  // namespace

void TUhwLabel::SetBounds(int left, int top, int width, int height) {
  Left = left;
  Top = top;
  // Negative sizes become 0, and a caption measured wider than 8192 is cut to 8192.
  width_ = std::clamp(width, 0, kMaxUhwLabelSide);
  height_ = std::clamp(height, 0, kMaxUhwLabelSide);
}

void TUhwLabel::SetFont(const TUhwFont* font) {
  font_ = font;
  AdjustSize();
}

void TUhwLabel::SetPaletteType(TLabelPal type) {
  paletteType_ = type;
  // The other types leave PaletteMonoColor as it was set.
  if (type == lpMonoWhite) PaletteMonoColor = clWhite;
  if (type == lpMonoBlack) PaletteMonoColor = clBlack;
}

void TUhwLabel::SetAutoSize(bool on) {
  autoSize_ = on;
  AdjustSize();
}

// SetUnderlineY(3) stores -3, while -2 and 0 are stored as given.
void TUhwLabel::SetUnderlineY(int value) { underlineY_ = value < 1 ? value : -value; }

void TUhwLabel::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  AdjustSize();
}

void TUhwLabel::AdjustSize() {
  if (!autoSize_ || !font_) return;
  // Goes through SetBounds so the clamp to kMaxUhwLabelSide also applies to auto size.
  SetBounds(Left, Top, font_->UhwTextWidth(caption_), font_->UhwTextHeight() + 1);
}

std::vector<std::string> TUhwLabel::Lines() const {
  if (!WordWrap) return {caption_};
  // Words with their leading space, runs of spaces made one.
  std::vector<std::string> words;
  // Each word is a run of non-spaces, prefixed by one space if any spaces came before it: "ab
  // cd" gives "ab" and " cd". Trailing spaces give a lone " " word.
  for (std::size_t i = 0; i < caption_.size();) {
    std::string word;
    if (caption_[i] == ' ') {
      word = " ";
      while (i < caption_.size() && caption_[i] == ' ') ++i;
    }
    while (i < caption_.size() && caption_[i] != ' ') word += caption_[i++];
    words.push_back(std::move(word));
  }
  std::vector<std::string> lines;
  std::string line;
  for (const std::string& word : words) {
    // A break happens only when the line already holds a word, so a word wider than the box still
    // gets a line of its own. Without a font nothing ever wraps.
    if (!line.empty() && font_ && font_->UhwTextWidth(line + word) > width_) {
      lines.push_back(FirstChars(line, kMaxLineChars));
      // Once 255 lines are made, the rest of the caption is dropped.
      if (lines.size() == kMaxLines) return lines;
      line.clear();
    }
    line += word;
  }
  if (!line.empty()) lines.push_back(FirstChars(line, kMaxLineChars));
  return lines;
}

std::array<TColor, 256> TUhwLabel::PaintPalette() const {
  switch (paletteType_) {
    case lpUhwPalette:
      if (UhwPal) return *UhwPal;
      break;
    case lpMonoWhite: return MakeRampPalette(clBlack, PaletteMonoColor);
    case lpMonoBlack: return MakeRampPalette(clWhite, PaletteMonoColor);
    case lpFromTo: return MakeRampPalette(PaletteFrom, PaletteTo);
    case lpOriginal: break;
  }
  // lpUhwPalette with no UhwPal also falls back to the font's palette. With no font, a
  // value-initialised array is returned.
  return font_ ? font_->Data.Palette : std::array<TColor, 256>{};
}

void TUhwLabel::PaintLines(TCanvas& canvas, bool text, bool underline) const {
  if (!font_ || !Visible) return;
  const std::array<TColor, 256> palette = PaintPalette();
  if (!Transparent) {
    // The caller's brush is saved and put back so the fill leaves the canvas settings as they
    // were.
    const TBrush brush = canvas.Brush;
    canvas.Brush.SetColor(Color);
    canvas.Brush.SetStyle(bsSolid);
    canvas.FillRect(TRect{0, 0, width_, height_});
    canvas.Brush = brush;
  }
  const std::vector<std::string> lines = Lines();
  const int n = static_cast<int>(lines.size());
  const int h = font_->UhwTextHeight();
  for (int k = 1; k <= n; ++k) {
    const std::string& whole = lines[static_cast<std::size_t>(k - 1)];
    // Leading spaces are stripped for drawing. A line of only spaces gives npos, which is clamped
    // to the size, giving an empty line.
    const std::string line = whole.substr(std::min(whole.find_first_not_of(' '), whole.size()));
    const int lineWidth = font_->UhwTextWidth(line);
    int x = 0, y = 0;
    switch (AlignmentX) {
      case taLeftJustify: x = 0; break;
      // A line wider than the box gives a negative x. DrawUhwText keeps the pixels within the
      // canvas.
      case taRightJustify: x = width_ - lineWidth; break;
      case taCenter: x = (width_ - lineWidth) / 2; break;
    }
    switch (AlignmentY) {
      case taTopJustify: y = h * (k - 1); break;
      // Example: height_ 40, h 16, n 2 gives y 8 for the first line and 24 for the second. With
      // taCenterY the same numbers give 4 and 20.
      case taBottomJustify: y = height_ - h * (n - k + 1); break;
      case taCenterY: y = (height_ - h * n) / 2 + h * (k - 1); break;
    }
    if (text) font_->DrawUhwText(canvas, x, line, y, &palette);
    if (underline && Underline) {
      const TPen pen = canvas.Pen;
      canvas.Pen.Color = UnderlineColor;
      const int uy = y + height_ + underlineY_ - 1;
      canvas.MoveTo(x, uy);
      // The end is summed in long long and capped at 2^30 so x + width + 1 cannot overflow int.
      canvas.LineTo(static_cast<int>(std::min<long long>(static_cast<long long>(x) + lineWidth + 1, 1LL << 30)), uy);
      canvas.Pen = pen;
    }
  }
}

}  // namespace kroma
