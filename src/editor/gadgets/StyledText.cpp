/*
 * Builds and paints the text-style layers. StyledTextLayers returns the offset copies in
 * highlight, shadow or font colour with the plain text appended last. PaintStyledText draws each
 * layer with the canvas font briefly recoloured and resized.
 */
#include "editor/gadgets/StyledText.h"

#include <cmath>

#include "core/Numeric.h"
#include "core/Text.h"
#include "editor/ShapeHelpers.h"

namespace kroma {

std::vector<TTextLayer> StyledTextLayers(TTextStyle style, int x, int y, const TFont& font, const TTextColors& colors,
                                         std::string_view text) {
  const TColor f = font.Color, hi = colors.Highlight, sh = colors.Shadow;
  const int size = font.Size;
  std::vector<TTextLayer> layers;
  switch (style) {
    case tsRaisedLight: layers = {{x - 1, y - 1, hi, size}}; break;
    case tsRaisedHeavy: layers = {{x - 1, y - 1, hi, size}, {x + 1, y + 1, sh, size}}; break;
    case tsInsetLight: layers = {{x + 1, y + 1, hi, size}}; break;
    case tsInsetHeavy: layers = {{x + 1, y + 1, hi, size}, {x - 1, y - 1, sh, size}}; break;
    case tsDropShadow:
      // The offset is added in 64 bits and clamped, so a large shadow offset cannot overflow int.
      layers = {{ClampToInt(std::int64_t{x} + colors.ShadowOffset), ClampToInt(std::int64_t{y} + colors.ShadowOffset),
                 sh, size}};
      break;
    case tsHeavy: layers = {{x + 1, y + 1, f, size}}; break;
    case tsBackdrop: {
      TFont big = font;
      big.Size = SaturateRound(size * 1.3);
      const int w = TextAdvance(font, text), h = GetFontMetrics(font).Height;
      const int bw = TextAdvance(big, text), bh = GetFontMetrics(big).Height;
      // The larger copy is centred on the normal text by their half-widths and half-heights; e.g.
      // w 100 and bw 130 give x - 15.
      layers = {{x + w / 2 - bw / 2, y + h / 2 - bh / 2, hi, big.Size}};
      break;
    }
    default: break;
  }
  // Every style, tsNormal and unlisted values included, ends with the text in the font's colour at
  // (x, y).
  layers.push_back({x, y, f, size});
  return layers;
}

void PaintStyledText(TCanvas& canvas, TTextStyle style, int x, int y, const TTextColors& colors, std::string_view text) {
  canvas.Brush.SetStyle(bsClear);
  TFont& font = canvas.Font;
  const TColor colour = font.Color;
  const int size = font.Size;
  for (const TTextLayer& layer : StyledTextLayers(style, x, y, font, colors, text)) {
    font.Color = layer.Color;
    font.Size = layer.Size;
    canvas.TextOut(layer.X, layer.Y, text);
  }
  font.Color = colour;
  font.Size = size;
}

}  // namespace kroma
