#pragma once
// The gradient-text gadget's drawing: lines of text whose letters are
// filled with a colour gradient, nothing around them. TGradText is the
// plain model; Layout sizes it to its text, PaintGradText draws it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Canvas.h"

namespace kroma {

enum class TGradientStyle { gsHorizontal, gsVertical, gsRectangle, gsVertCenter, gsHorizCenter };
enum class TJustification { jLeft, jCenter, jRight };

std::string_view GradientStyleName(TGradientStyle s);
std::optional<TGradientStyle> GradientStyleByName(std::string_view name);
std::string_view JustificationName(TJustification j);
std::optional<TJustification> JustificationByName(std::string_view name);

struct TGradText {
  TGradText();
  std::vector<std::string> Lines{"GradText"};
  TFont Font;  // "Times New Roman", 18 points, bold and italic
  TColor BeginColor = 0x00FFFF, EndColor = 0x0000FF;
  TGradientStyle GradientStyle = TGradientStyle::gsVertical;
  TJustification Justification = TJustification::jCenter;
  int Width = 75, Height = 25;

  // The lines as one text, a line break between each two.
  std::string Text() const;
  // Measures the text word-wrapped in the current width and takes the size
  // it needs (at least 1 x 1).
  void Layout();
};

// The colour layer of a width x height text: the style's gradient from the
// begin to the end colour.
TBitmap GradTextColors(const TGradText& t);
// The letters at `origin`, filled from the colour layer; the rest of the
// canvas is untouched. Drawn without anti-aliasing, so only the letters'
// own pixels change.
void PaintGradText(TCanvas& canvas, const TGradText& t, TPoint origin);

}  // namespace kroma
