#pragma once
// Text in the label and button styles: layers of the same text in the
// highlight or shadow colour, offset by a pixel, under the text itself.
#include <string_view>
#include <vector>

#include "core/Canvas.h"

namespace kroma {

// The styles, in the order of the Text Style menus (the buttons have the
// first seven).
enum TTextStyle : int {
  tsNormal = 1,
  tsRaisedLight,
  tsRaisedHeavy,
  tsInsetLight,
  tsInsetHeavy,
  tsDropShadow,
  tsHeavy,
  tsBackdrop,
};

struct TTextLayer {
  int X = 0, Y = 0;
  TColor Color = clBlack;
  int Size = 0;  // the font's points for this layer
  bool operator==(const TTextLayer&) const = default;
};

struct TTextColors {
  TColor Highlight = clWhite;
  TColor Shadow = 0x808080;
  int ShadowOffset = 1;
};

// The layers of `text` at (x, y) in `style`, in drawing order, the text in
// the font's colour last. The backdrop is the text at 1.3 times the size
// (rounded ties to even) centred on the normal text.
std::vector<TTextLayer> StyledTextLayers(TTextStyle style, int x, int y, const TFont& font, const TTextColors& colors,
                                         std::string_view text);

// Draws the layers on the canvas with its font (no background); the font's
// colour and size are as they were afterwards.
void PaintStyledText(TCanvas& canvas, TTextStyle style, int x, int y, const TTextColors& colors, std::string_view text);

}  // namespace kroma
