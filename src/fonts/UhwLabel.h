#pragma once
// TUhwLabel: a caption drawn in a UHW font, in the font's own colours or a
// palette put in its place for the paint (a palette file's, or a ramp
// between two colours); one line or word-wrapped, aligned in the label's
// box, with an optional underline. A model: it paints onto any canvas
// that stands for its client area.
#include <array>
#include <string>
#include <vector>

#include "core/Types.h"

namespace kroma {

class TCanvas;
class TUhwFont;

enum TLabelPal { lpOriginal, lpUhwPalette, lpMonoWhite, lpMonoBlack, lpFromTo };
enum TAlignmentX { taLeftJustify, taRightJustify, taCenter };
enum TAlignmentY { taTopJustify, taBottomJustify, taCenterY };

// The largest side a label takes when it sizes itself to its caption.
inline constexpr int kMaxUhwLabelSide = 8192;

class TUhwLabel {
 public:
  TUhwLabel() = default;

  int Left = 0, Top = 0;
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetBounds(int left, int top, int width, int height);

  // The font is the caller's and must outlive the label; null for none.
  const TUhwFont* Font() const { return font_; }
  void SetFont(const TUhwFont* font);
  // A palette file's colours for lpUhwPalette; null for none.
  const std::array<TColor, 256>* UhwPal = nullptr;

  TLabelPal PaletteType() const { return paletteType_; }
  // lpMonoWhite makes the mono colour white, lpMonoBlack black.
  void SetPaletteType(TLabelPal type);
  TColor PaletteFrom = clBlack, PaletteTo = clBlack, PaletteMonoColor = clBlack;

  TAlignmentX AlignmentX = taLeftJustify;
  TAlignmentY AlignmentY = taTopJustify;
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool on);
  bool WordWrap = false;
  bool Transparent = true;
  bool Underline = false;
  TColor UnderlineColor = clRed;
  int UnderlineY() const { return underlineY_; }
  // Kept at 0 or below: a positive value is stored negated.
  void SetUnderlineY(int value);
  bool Visible = true;
  TColor Color = clBtnFace;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

  // Width := the caption's width, height := line height + 1, each at most
  // kMaxUhwLabelSide; only with AutoSize and a font.
  void AdjustSize();
  // The lines the caption is drawn in, leading spaces kept.
  std::vector<std::string> Lines() const;
  // Paints the label onto a canvas whose origin is the label's top-left.
  void Paint(TCanvas& canvas) const { PaintLines(canvas, true, true); }
  void PaintLines(TCanvas& canvas, bool text, bool underline) const;
  // The palette a paint uses.
  std::array<TColor, 256> PaintPalette() const;

 private:
  const TUhwFont* font_ = nullptr;
  TLabelPal paletteType_ = lpOriginal;
  bool autoSize_ = true;
  int underlineY_ = 0;
  std::string caption_;
  int width_ = 65, height_ = 17;
};

}  // namespace kroma
