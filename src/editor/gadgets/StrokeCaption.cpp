/*
 * Draws a smart shape's caption as vector strokes. Each character's outline segments come from the
 * converter, are scaled to a target height and are laid left to right from x = 10 on a baseline
 * centred vertically in the shape. Small letters fit an x-height taken from the 'a' to 'A' outline
 * ratio, and descenders reach below the baseline. Characters without strokes advance by their
 * ordinary text width, and the canvas font and pen style are restored afterwards.
 */
#include "editor/gadgets/StrokeCaption.h"

#include <cmath>
#include <string>

#include "core/Canvas.h"
#include "core/Numeric.h"
#include "core/Text.h"
#include "core/TextEncoding.h"
#include "shapes/GlyphStrokes.h"
#include "shapes/SmartShape.h"

namespace kroma {
namespace {

bool OneOf(char32_t ch, std::u32string_view set) { return set.find(ch) != std::u32string_view::npos; }

// Height of the bounds of a character's strokes, 0 without an outline.
int StrokeHeight(TTTFToVectorConverter& ttf, char32_t ch) {
  const auto strokes = ttf.GetGlyphStrokes(static_cast<int>(ch));
  if (!strokes) return 0;
  const TRect b = strokes->GetBounds();
  return b.Bottom - b.Top + 1;
}

}  // namespace

void DrawStrokeCaption(TCanvas& canvas, const TSmartShape& shape, const TShapeScale& scale,
                       TTTFToVectorConverter& ttf) {
  ttf.Font = shape.Font;
  ttf.UNICODE = true;
  const TFont kept = canvas.Font;
  const TPenStyle keptStyle = canvas.Pen.Style;
  canvas.Font = shape.Font;
  const TFontMetrics m = GetFontMetrics(shape.Font);
  const int ascent = m.Ascent, descent = m.Descent;
  // The caption's text height is centred in the shape and the ascent is added to reach the
  // baseline; e.g. shape height 100, text height 40 and ascent 30 give 60.
  const int baseline = (shape.Height - canvas.TextHeight(shape.Caption)) / 2 + ascent;
  canvas.Pen.Style = psSolid;
  // Example: an 'a' outline 500 high and an 'A' outline 700 high with ascent 28 give an x-height
  // of 20.
  const int xa = StrokeHeight(ttf, U'a'), xA = StrokeHeight(ttf, U'A');
  // A face without one of the two letters takes the ascent.
  const int xHeight = xA > 0 && xa > 0 ? RoundToInt(static_cast<double>(xa) / xA * ascent, "x-height") : ascent;
  int x = 10;
  for (char32_t ch : DecodeUtf8(shape.Caption)) {
    const int topDistance = OneOf(ch, U"acegmnopqrsuvwxyz") ? xHeight : ascent;
    const auto strokes = ch <= 0xFFFF ? ttf.GetGlyphStrokes(static_cast<int>(ch)) : std::nullopt;
    if (!strokes || strokes->Count() == 0) {
      std::string one;
      AppendUtf8(one, ch);
      x += canvas.TextWidth(one);
      continue;
    }
    const TRect b = strokes->GetBounds();
    const double w = b.Right - b.Left + 1, h = b.Bottom - b.Top + 1;
    const double e = OneOf(ch, U"acemnorsuvwxz") ? xHeight
                     : OneOf(ch, U"gpqy")       ? xHeight + descent
                     : ch == U'j'               ? ascent + descent
                                                : ascent;
    const double f = e / h;
    auto px = [&](int gx) { return scale.X(x + RoundToInt((gx - b.Left) * f, "stroke")); };
    // Glyph y grows upward, so it is mirrored: the bounds' Bottom lands topDistance above the
    // baseline and Top lands e lower. For 'g' the glyph spans from x-height above the baseline to
    // descent below it.
    auto py = [&](int gy) { return scale.Y(RoundToInt((b.Bottom - gy) * f, "stroke") + baseline - topDistance); };
    for (int i = 0; i < strokes->Count(); ++i) {
      const TStrokeSegment& s = strokes->GetSegment(i);
      canvas.MoveTo(px(s.X1), py(s.Y1));
      canvas.LineTo(px(s.X2), py(s.Y2));
    }
    // The advance keeps the glyph's width-to-height ratio at height e, plus 5 pixels of spacing.
    x += RoundToInt(w / h * e, "stroke width") + 5;
  }
  canvas.Pen.Style = keptStyle;
  canvas.Font = kept;
}

}  // namespace kroma
