#pragma once
// TSvgImporter draws a simple vector drawing, written in an XML dialect
// with "svg:" element names, onto a canvas: rectangles, circles, ellipses,
// lines, pies, text, polygons, polylines, Bézier curves, pictures and
// symbols drawn again and again by use elements. Attribute values written
// as {expression} are computed. It is not a general SVG renderer.
//
// Hostile documents end quickly: drawing stops, with a message, once the
// elements drawn or the pixels they cover pass a budget; coordinates are
// worked out in 64 bits and kept within the canvas's reach; pen widths and
// font sizes are capped.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Types.h"
#include "parsers/ExpressionCache.h"
#include "parsers/XmlParser.h"

namespace kroma {

class TCanvas;

// "x,y x,y ...": each pair runs up to the next space, its halves trimmed
// and read as integers (0 when they are not), then offset; a part without
// a comma, or the end of the text, ends the list.
std::vector<TPoint> ParseSvgPoints(std::string_view text, std::int64_t dx, std::int64_t dy);

class TSvgImporter {
 public:
  // What one render may draw before it stops.
  struct TBudget {
    std::int64_t Elements = 1'000'000;
    std::int64_t Pixels = 3'000'000'000;  // the area of what the elements changed
  };
  static constexpr int kMaxPenWidth = 1000;
  static constexpr int kMaxFontSize = 1000;  // points

  // Reads the file (a file that cannot be read throws Error; a malformed
  // document keeps what was parsed). Pictures resolve against its folder.
  void LoadFromFile(const std::string& fileName);
  // The document from text; pictures resolve against `folder`.
  void LoadFromText(std::string_view text, std::string folder = {});

  TCanvas* Canvas = nullptr;
  // Called for each text element with text: may change the text drawn.
  std::function<void(const TXmlNode& element, std::string& text)> OnText;
  TBudget Budget;

  // Draws the document's top elements in order. Returns an empty string,
  // or the message that tells why drawing stopped early.
  std::string Render();

 private:
  void DrawElement(const TXmlNode& e);
  void DrawUse(const TXmlNode& e);
  void DrawImage(std::int64_t x, std::int64_t y, const std::string& offsetY, const std::string& src);
  void ApplyStyle(std::string_view style);
  std::string AttrValue(const TXmlNode& e, std::string_view name);
  std::int64_t X(const TXmlNode& e, std::string_view name);
  std::int64_t Y(const TXmlNode& e, std::string_view name);
  // Counts what a drawing call changed; throws to stop when over budget.
  void Spent(const TRect& changed);
  void Charge(std::int64_t pixels);

  TXmlParser xml_;
  TExpressions expressions_;
  std::string folder_;
  std::int64_t offsetX_ = 0, offsetY_ = 0;
  int marginLeft_ = 0, marginTop_ = 0, marginRight_ = 0, marginBottom_ = 0;
  std::int64_t elements_ = 0, pixels_ = 0;
  std::int64_t expected_ = 0;  // elements in the document, for the progress shown
};

}  // namespace kroma
