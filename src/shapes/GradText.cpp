/*
 * Builds gradient-filled text in two layers. GradTextColors paints the whole Width x Height box
 * with the chosen gradient. PaintGradText then draws the same text as a black mask without
 * anti-aliasing and whitens every layer pixel the mask leaves white. It draws the layer with white
 * as the transparent colour, so only the letters land on the canvas. Layout and the mask share
 * Format, so the text wraps the same way when measured and when drawn. The name tables convert the
 * two enums to and from their names by position.
 */
#include "shapes/GradText.h"

#include <algorithm>
#include <array>

#include "core/Bitmap.h"
#include "core/Numeric.h"
#include "shapes/SmartGradient.h"

namespace kroma {
namespace {

// Entries follow the enum's declaration order, because the name functions index these arrays by
// the enum's value.
constexpr std::array<std::string_view, 5> kStyles = {"gsHorizontal", "gsVertical", "gsRectangle", "gsVertCenter",
                                                     "gsHorizCenter"};
constexpr std::array<std::string_view, 3> kJustifications = {"jLeft", "jCenter", "jRight"};

template <typename Enum, std::size_t N>
std::optional<Enum> ByName(const std::array<std::string_view, N>& names, std::string_view name) {
  // Linear search; the matching index is cast back to the enum, and an unknown name gives nullopt.
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<Enum>(i);
  return std::nullopt;
}

TTextFormats Format(TJustification j) {
  const TTextFormats align = j == TJustification::jLeft ? tfLeft : j == TJustification::jCenter ? tfCenter : tfRight;
  return align | tfWordBreak;
}

}  // namespace

std::string_view GradientStyleName(TGradientStyle s) { return kStyles[static_cast<std::size_t>(s)]; }
std::optional<TGradientStyle> GradientStyleByName(std::string_view n) { return ByName<TGradientStyle>(kStyles, n); }
std::string_view JustificationName(TJustification j) { return kJustifications[static_cast<std::size_t>(j)]; }
std::optional<TJustification> JustificationByName(std::string_view n) {
  return ByName<TJustification>(kJustifications, n);
}

TGradText::TGradText() {
  Font.Name = "Times New Roman";
  Font.Size = 18;
  Font.Style = fsBold | fsItalic;
}

std::string TGradText::Text() const {
  std::string text;
  // A line break goes before every line but the first, so one line gives no break at all.
  for (std::size_t i = 0; i < Lines.size(); ++i) text += (i ? "\n" : "") + Lines[i];
  return text;
}

void TGradText::Layout() {
  // The 1 x 1 bitmap only provides a canvas to measure with; nothing is drawn on it.
  TBitmap scratch(1, 1);
  TCanvas& c = scratch.Canvas();
  c.Font = Font;
  TRect box{0, 0, std::max(Width, 1), std::max(Height, 1)};
  // tfCalcRect makes TextBox resize box to fit the wrapped text instead of drawing it; the current
  // width decides where the words wrap.
  c.TextBox(box, Text(), Format(Justification) | tfCalcRect);
  Width = std::max(1, box.Right - box.Left);
  Height = std::max(1, box.Bottom - box.Top);
}

TBitmap GradTextColors(const TGradText& t) {
  const int w = std::max(t.Width, 1), h = std::max(t.Height, 1);
  TBitmap layer(w, h);
  TCanvas& c = layer.Canvas();
  const TColor from = ColorToRGB(t.BeginColor), to = ColorToRGB(t.EndColor);
  // n is zero only for the centre styles under 2 pixels, and that single band then takes the begin
  // colour.
  auto color = [&](int i, int n) { c.Brush.SetColor(n == 0 ? from : GradientColorAt(from, to, i, n)); };
  switch (t.GradientStyle) {
    case TGradientStyle::gsHorizontal:
      // Band i covers MulDiv(i, w, 256) up to MulDiv(i + 1, w, 256), so the 256 bands tile the
      // width end to end; under 256 pixels some bands are empty.
      for (int i = 0; i <= 255; ++i) {
        color(i, 255);
        c.FillRect({MulDiv(i, w, 256), 0, MulDiv(i + 1, w, 256), h});
      }
      break;
    case TGradientStyle::gsVertical:
      for (int i = 0; i <= 255; ++i) {
        color(i, 255);
        c.FillRect({0, MulDiv(i, h, 256), w, MulDiv(i + 1, h, 256)});
      }
      break;
    case TGradientStyle::gsRectangle: {
      // Draws concentric rectangles from the outside in, each inset by w/510 and h/510 per side
      // from a start just past the box. After 256 steps they meet near the centre, which is
      // painted last and gets the end colour.
      double l = 0, top = 0, r = w + 2, b = h + 2;
      const double sx = w / 2.0 / 255, sy = h / 2.0 / 255;
      for (int i = 0; i <= 255; ++i) {
        l += sx, r -= sx, top += sy, b -= sy;
        color(i, 255);
        c.FillRect({TruncToInt(l), TruncToInt(top), TruncToInt(r), TruncToInt(b)});
      }
      break;
    }
    case TGradientStyle::gsVertCenter: {
      // Under 2 pixels there is one band: the begin colour.
      const int n = h / 2;
      // Rows i and h-1-i get the same colour, so the gradient is mirrored: with h = 25, n = 12 and
      // row 12, the middle row, ends in the end colour.
      for (int i = 0; i <= n; ++i) {
        color(i, n);
        c.FillRect({0, i, w, i + 1});
        c.FillRect({0, h - 1 - i, w, h - i});
      }
      break;
    }
    case TGradientStyle::gsHorizCenter: {
      const int n = w / 2;
      for (int i = 0; i <= n; ++i) {
        color(i, n);
        c.FillRect({i, 0, i + 1, h});
        c.FillRect({w - 1 - i, 0, w - i, h});
      }
      break;
    }
  }
  return layer;
}

void PaintGradText(TCanvas& canvas, const TGradText& t, TPoint origin) {
  TBitmap layer = GradTextColors(t);
  // The letters' mask: black text on white, each pixel one or the other.
  TBitmap mask(layer.Width(), layer.Height());
  TCanvas& m = mask.Canvas();
  m.Font = t.Font;
  m.Font.Color = clBlack;
  m.Font.Quality = fqNonAntialiased;
  m.Brush.SetStyle(bsClear);
  TRect box = mask.BoundsRect();
  // Uses the same format as Layout but without tfCalcRect, so the mask wraps the text exactly as
  // it was measured.
  m.TextBox(box, t.Text(), Format(t.Justification));
  // Around the letters the layer turns white, which the draw leaves out.
  for (int y = 0; y < layer.Height(); ++y) {
    const std::uint8_t* k = mask.ScanLine(y);
    std::uint8_t* p = layer.ScanLine(y);
    // Compares bytes, three per pixel in a 24-bit row. Text without anti-aliasing leaves only 0x00
    // and 0xFF, so a white mask pixel whitens all three bytes of the layer pixel.
    for (int x = 0; x < layer.Width() * 3; ++x)
      if (k[x] == 0xFF) p[x] = 0xFF;
  }
  layer.Transparent = true;
  layer.SetTransparentColor(clWhite);
  canvas.Draw(origin.x, origin.y, layer);
}

}  // namespace kroma
