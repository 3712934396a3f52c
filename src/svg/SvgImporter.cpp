/*
 * Draws a document of "svg:"-named XML elements onto Canvas and returns why it stopped early, if
 * it did. A load stores the parsed tree, clears expressions_ and records the folder that pictures
 * resolve against. Render resets the offsets and counters, counts all nodes for progress, sets the
 * default pen, brush and font, and passes each top-level element to DrawElement. DrawElement
 * dispatches on the node name, reads attributes through AttrValue, X and Y, lets ApplyStyle change
 * the shared canvas state, and charges each drawing call's changed rectangle through Spent.
 * DrawUse draws a symbol's children again under shifted offsets, and going over budget throws a
 * TStop that only Render catches.
 */
#include "svg/SvgImporter.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

#include "core/Bitmap.h"
#include "core/Canvas.h"
#include "core/ColorText.h"
#include "core/Error.h"
#include "core/Progress.h"
#include "core/IniFile.h"
#include "core/Numeric.h"
#include "core/TextEncoding.h"
#include "files/ImageFiles.h"
#include "parsers/StringHelpers.h"

namespace kroma {
namespace {

// Coordinates stay this far from the int range, so that sums the canvas
// forms from them cannot overflow; offsets stay within the square of it.
constexpr std::int64_t kReach = std::int64_t{1} << 30;
constexpr std::int64_t kOffsetReach = std::int64_t{1} << 40;

// Thrown by the budget checks and caught only in Render, which returns its Message; it unwinds any
// nested DrawElement and DrawUse calls, and DrawUse's offset restore still runs on the way.
struct TStop {
  std::string Message;
};

// Example: Clamp(5'000'000'000) gives 2^30, while values within ±2^30 pass unchanged.
int Clamp(std::int64_t v) { return static_cast<int>(std::clamp(v, -kReach, kReach)); }
std::int64_t ClampOffset(std::int64_t v) { return std::clamp(v, -kOffsetReach, kOffsetReach); }

// The integer a text reads as; `fallback` for empty or non-integer text.
int IntOf(std::string_view text, int fallback = 0) {
  int v = 0;
  return TryStrToInt(text, v) ? v : fallback;
}

// "#RRGGBB"; anything else is black.
TColor HtmlToColor(std::string_view text) {
  TColor c = clBlack;
  return ParseHashColor(text, c) ? c : clBlack;
}

// Reads an attribute as written, with no {expression} evaluation; a missing or null attribute
// gives an empty string.
std::string Plain(const TXmlNode& e, std::string_view name) {
  const Variant v = e.GetAttribute(Variant(std::string(name)));
  return v.IsEmpty() || v.IsNull() ? std::string() : v.ToString();
}

// Spaces and control bytes count as blank; the unsigned cast keeps bytes of 0x80 and above, as in
// UTF-8 text, from counting.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

void TSvgImporter::LoadFromFile(const std::string& fileName) {
  xml_.LoadFromFile(fileName);
  expressions_.Clear();
  // For a bare file name such as "a.svg" the parent path is empty, and DrawImage then uses src as
  // it stands.
  folder_ = std::filesystem::path(fileName).parent_path().string();
}

void TSvgImporter::LoadFromText(std::string_view text, std::string folder) {
  xml_.SetXmlText(text);
  expressions_.Clear();
  folder_ = std::move(folder);
}

std::string TSvgImporter::Render() {
  if (!Canvas) throw Error("The SVG importer has no canvas to draw on");
  // Offsets and counters start at zero on each call, so the budget applies to one render and an
  // importer can render again.
  offsetX_ = offsetY_ = 0;
  elements_ = pixels_ = 0;
  // An empty document returns before the canvas is touched, so its pen, brush and font stay as
  // they were.
  if (xml_.ChildCount() == 0) return {};
  expected_ = 0;
  // Counts every node below the root with an explicit stack, so deep nesting needs no recursion;
  // nodes that draw nothing, such as symbol contents, are counted too.
  for (std::vector<const TXmlNode*> open{&xml_}; !open.empty();) {
    const TXmlNode* node = open.back();
    open.pop_back();
    expected_ += node->ChildCount();
    for (int i = 0; i < node->ChildCount(); ++i) open.push_back(node->Child(i));
  }
  TCanvas& c = *Canvas;
  c.Brush.SetColor(clWhite);
  c.Brush.SetStyle(bsClear);
  c.Pen.Color = clBlack;
  c.Pen.Width = 1;
  c.Pen.Style = psSolid;
  c.Font.Name = "Arial";
  c.Font.Size = 8;
  c.Font.Color = clBlack;
  c.Font.Style = 0;
  try {
    for (int i = 0; i < xml_.ChildCount(); ++i) DrawElement(*xml_.Child(i));
  } catch (const TStop& stop) {
    return stop.Message;
  }
  return {};
}

void TSvgImporter::Spent(const TRect& changed) {
  // Only the part on the bitmap is charged, with the product formed in 64 bits: a 100×50 rectangle
  // at the origin on a 60×60 bitmap costs 60×50 = 3000 pixels.
  const TRect area = Intersect(changed, Canvas->Bitmap().BoundsRect());
  Charge(area.IsEmpty() ? 0 : std::int64_t{area.Width()} * area.Height());
}

void TSvgImporter::Charge(std::int64_t pixels) {
  pixels_ += pixels;
  // The check is strict, so reaching exactly Budget.Pixels still goes on, and the element that
  // passes the budget has already been drawn when this throws.
  if (pixels_ > Budget.Pixels)
    throw TStop{"SVG import stopped: the drawing covers more than " + std::to_string(Budget.Pixels) +
                " pixels. What was drawn so far stays."};
}

std::string TSvgImporter::AttrValue(const TXmlNode& e, std::string_view name) {
  std::string value = Plain(e, name);
  // Only a value that both starts with '{' and ends with '}' is evaluated: "{a+1}" passes "a+1" to
  // the expressions, while "{a" is returned as written.
  if (value.size() >= 2 && value.front() == '{' && value.back() == '}') {
    const Variant result = expressions_.Evaluate(std::string_view(value).substr(1, value.size() - 2));
    return result.IsNull() || result.IsEmpty() ? std::string() : result.ToString();
  }
  return value;
}

// Adds the offset of any enclosing use elements in 64 bits, since that offset may reach 2^40; a
// non-integer value reads as 0.
std::int64_t TSvgImporter::X(const TXmlNode& e, std::string_view name) { return IntOf(AttrValue(e, name)) + offsetX_; }
std::int64_t TSvgImporter::Y(const TXmlNode& e, std::string_view name) { return IntOf(AttrValue(e, name)) + offsetY_; }

void TSvgImporter::ApplyStyle(std::string_view style) {
  // Margins reset for every element, but pen, brush and font settings carry over to later elements
  // that do not set them.
  marginLeft_ = marginTop_ = marginRight_ = marginBottom_ = 0;
  TCanvas& c = *Canvas;
  std::string_view rest = TrimBlanks(style);
  while (!rest.empty()) {
    const std::size_t semi = rest.find(';');
    // Only the whole declaration is trimmed, and key and value are split at the first colon, so
    // "stroke: #FF0000" passes " #FF0000" on.
    const std::string_view declaration = TrimBlanks(rest.substr(0, semi));
    rest = semi == std::string_view::npos ? std::string_view() : rest.substr(semi + 1);
    const std::size_t colon = declaration.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string_view key = declaration.substr(0, colon), value = declaration.substr(colon + 1);
    if (key == "stroke-width") {
      // A non-integer width falls back to 1, and the width is capped at kMaxPenWidth.
      c.Pen.Width = std::min(IntOf(value, 1), kMaxPenWidth);
    } else if (key == "stroke") {
      c.Pen.Color = HtmlToColor(value);
    } else if (key == "stroke-style") {
      if (value == "solid") c.Pen.Style = psSolid;
      if (value == "clear") c.Pen.Style = psClear;
    } else if (key == "fill") {
      // The colour only: a clear brush stays clear.
      const TBrushStyle kept = c.Brush.Style();
      c.Brush.SetColor(HtmlToColor(value));
      c.Brush.SetStyle(kept);
    } else if (key == "fill-style") {
      if (value == "solid") c.Brush.SetStyle(bsSolid);
      if (value == "clear") c.Brush.SetStyle(bsClear);
    } else if (key == "font-family") {
      c.Font.Name = std::string(value);
    } else if (key == "font-size") {
      // Example: "font-size:5000" gives kMaxFontSize, "font-size:0" gives 1 and non-integer text
      // gives 8.
      c.Font.Size = std::clamp(IntOf(value, 8), 1, kMaxFontSize);
    } else if (key == "font-style") {
      // Substring matches, so "bold italic" sets both; flags are only ever added here.
      if (value.find("bold") != std::string_view::npos) c.Font.Style |= fsBold;
      if (value.find("italic") != std::string_view::npos) c.Font.Style |= fsItalic;
      if (value.find("underline") != std::string_view::npos) c.Font.Style |= fsUnderline;
    } else if (key == "font-color") {
      c.Font.Color = HtmlToColor(value);
    } else if (key == "margin-left") {
      marginLeft_ = IntOf(value);
    } else if (key == "margin-top") {
      marginTop_ = IntOf(value);
    } else if (key == "margin-right") {
      marginRight_ = IntOf(value);
    } else if (key == "margin-bottom") {
      marginBottom_ = IntOf(value);
    }
  }
}

// Example: "10,20 30,40" with dx 5 and dy 0 gives (15,20) and (35,40); "1,2 3 4,5" stops at "3"
// and gives only (1,2).
std::vector<TPoint> ParseSvgPoints(std::string_view text, std::int64_t dx, std::int64_t dy) {
  std::vector<TPoint> points;
  std::size_t i = 0;
  const std::size_t n = text.size();
  for (;;) {
    while (i < n && IsBlank(text[i])) ++i;
    const std::size_t space = text.find(' ', i);
    const std::string_view part = text.substr(i, space == std::string_view::npos ? n - i : space - i);
    const std::size_t comma = part.find(',');
    if (part.empty() || comma == std::string_view::npos) break;
    points.push_back({Clamp(IntOf(TrimBlanks(part.substr(0, comma))) + dx),
                      Clamp(IntOf(TrimBlanks(part.substr(comma + 1))) + dy)});
    if (space == std::string_view::npos) break;
    i = space + 1;
  }
  return points;
}

void TSvgImporter::DrawElement(const TXmlNode& e) {
  // Every element costs one against the budget before anything is drawn, unknown names and
  // children drawn through use included.
  if (++elements_ > Budget.Elements)
    throw TStop{"SVG import stopped: the drawing has more than " + std::to_string(Budget.Elements) +
                " elements. What was drawn so far stays."};
  // Reports every 256 elements; the total is at least the count so far, because use repetitions
  // and long point lists can push elements_ past the node count.
  if (elements_ % 256 == 0) ReportProgress(elements_, std::max(expected_, elements_));
  TCanvas& c = *Canvas;
  // Names not handled below, svg:symbol among them, draw nothing, so a symbol's children appear
  // only through a use element.
  const std::string& name = e.NodeName;
  if (name == "svg:rect") {
    const std::int64_t x = X(e, "x"), y = Y(e, "y");
    const std::int64_t w = IntOf(AttrValue(e, "width")), h = IntOf(AttrValue(e, "height"));
    const std::int64_t rx = IntOf(AttrValue(e, "rx")), ry = IntOf(AttrValue(e, "ry"));
    ApplyStyle(Plain(e, "style"));
    // The corner radii are passed doubled, and the right and bottom edges x+w and y+h are formed
    // in 64 bits before clamping.
    if (rx != 0 || ry != 0)
      Spent(c.RoundRect(Clamp(x), Clamp(y), Clamp(x + w), Clamp(y + h), Clamp(2 * rx), Clamp(2 * ry)));
    else
      Spent(c.Rectangle(Clamp(x), Clamp(y), Clamp(x + w), Clamp(y + h)));
  } else if (name == "svg:circle") {
    const std::int64_t cx = X(e, "cx"), cy = Y(e, "cy"), r = IntOf(AttrValue(e, "r"));
    if (r == 0) return;
    ApplyStyle(Plain(e, "style"));
    // The box is pulled in by one pixel on each side: cx 50 and r 10 give 41..59.
    Spent(c.Ellipse(Clamp(cx - r + 1), Clamp(cy - r + 1), Clamp(cx + r - 1), Clamp(cy + r - 1)));
  } else if (name == "svg:ellipse") {
    // These attributes go through Plain rather than AttrValue, so a braced value reads as 0 here,
    // as it does in svg:pie.
    const std::int64_t cx = IntOf(Plain(e, "cx")) + offsetX_, cy = IntOf(Plain(e, "cy")) + offsetY_;
    const std::int64_t rx = IntOf(Plain(e, "rx")), ry = IntOf(Plain(e, "ry"));
    // Only both radii being zero is skipped; an ellipse with one zero radius is still drawn.
    if (rx == 0 && ry == 0) return;
    ApplyStyle(Plain(e, "style"));
    Spent(c.Ellipse(Clamp(cx - rx + 1), Clamp(cy - ry + 1), Clamp(cx + rx - 1), Clamp(cy + ry - 1)));
  } else if (name == "svg:line") {
    ApplyStyle(Plain(e, "style"));
    const std::int64_t x1 = X(e, "x1"), y1 = Y(e, "y1"), x2 = X(e, "x2"), y2 = Y(e, "y2");
    c.MoveTo(Clamp(x1), Clamp(y1));
    Spent(c.LineTo(Clamp(x2), Clamp(y2)));
  } else if (name == "svg:pie") {
    const std::int64_t cx = IntOf(Plain(e, "cx")) + offsetX_, cy = IntOf(Plain(e, "cy")) + offsetY_;
    const std::int64_t r = IntOf(Plain(e, "r"));
    if (r == 0) return;
    // Angles are whole degrees, converted to radians.
    const double a1 = IntOf(Plain(e, "a1")) * std::numbers::pi / 180, a2 = IntOf(Plain(e, "a2")) * std::numbers::pi / 180;
    ApplyStyle(Plain(e, "style"));
    auto px = [&](double a) { return Clamp(SaturateTrunc(static_cast<double>(cx) + static_cast<double>(r) * std::cos(a))); };
    // The sine is subtracted: a1 0 gives the point (cx+r, cy) and a2 90 gives (cx, cy-r).
    auto py = [&](double a) { return Clamp(SaturateTrunc(static_cast<double>(cy) - static_cast<double>(r) * std::sin(a))); };
    Spent(c.Pie(Clamp(cx - r), Clamp(cy - r), Clamp(cx + r), Clamp(cy + r), px(a1), py(a1), px(a2), py(a2)));
  } else if (name == "svg:text") {
    ApplyStyle(Plain(e, "style"));
    std::string text = e.NodeText;
    // OnText runs only for non-empty text and may change or empty it; an emptied text draws
    // nothing, though its style has been applied.
    if (!text.empty() && OnText) OnText(e, text);
    const std::int64_t x = X(e, "x") + marginLeft_, y = Y(e, "y") + marginTop_;
    if (text.empty()) return;
    text = Utf8OrLatin1(text);
    // With outline "yes" the text is recorded as a path, then stroked with the pen and filled with
    // the brush.
    if (Plain(e, "outline") == "yes") {
      c.BeginPath();
      c.TextOut(Clamp(x), Clamp(y), text);
      c.EndPath();
      Spent(c.StrokeAndFillPath());
    } else {
      Spent(c.TextOut(Clamp(x), Clamp(y), text));
    }
  } else if (name == "svg:polygon" || name == "svg:polyline" || name == "svg:polybezier") {
    ApplyStyle(Plain(e, "style"));
    const std::vector<TPoint> points = ParseSvgPoints(Plain(e, "points"), offsetX_, offsetY_);
    // Example: 100 points add 6 to the count, on top of the one already charged.
    elements_ += static_cast<std::int64_t>(points.size()) / 16;  // long point lists cost their length
    if (points.empty()) return;
    if (name == "svg:polygon") Spent(c.Polygon(points));
    if (name == "svg:polyline") Spent(c.Polyline(points));
    // Bézier curves come as a start point and three points per segment.
    if (name == "svg:polybezier" && points.size() % 3 == 1) Spent(c.PolyBezier(points));
  } else if (name == "svg:use") {
    DrawUse(e);
  } else if (name == "svg:image") {
    ApplyStyle(Plain(e, "style"));
    const std::string offsetY = Plain(e, "offsety"), src = Plain(e, "src");
    DrawImage(X(e, "x"), Y(e, "y"), offsetY, src);
  }
}

void TSvgImporter::DrawUse(const TXmlNode& e) {
  // The symbol is looked up from the use element's parent by its id; with no parent, or when the
  // node found is not svg:symbol, nothing is drawn.
  const std::string symbolId = Plain(e, "symbol");
  if (symbolId.empty() || !e.ParentNode()) return;
  const TXmlNode* symbol = e.ParentNode()->FindNodeById(symbolId, false);
  if (!symbol || symbol->NodeName != "svg:symbol") return;
  const std::int64_t savedX = offsetX_, savedY = offsetY_;
  const std::int64_t dx = IntOf(Plain(e, "dx")), dy = IntOf(Plain(e, "dy"));
  // repeat defaults to 1, and 0 or a negative value draws nothing.
  const int repeat = IntOf(Plain(e, "repeat"), 1);
  // x and y shift the first copy and dx and dy each later one, added to any enclosing offset and
  // kept within ±2^40: x 10, dx 20 and repeat 3 draw at 10, 30 and 50.
  offsetX_ = ClampOffset(offsetX_ + IntOf(Plain(e, "x")));
  offsetY_ = ClampOffset(offsetY_ + IntOf(Plain(e, "y")));
  // Restores the saved offsets however DrawUse is left, so later siblings keep their own offsets.
  struct TRestore {
    TSvgImporter& self;
    std::int64_t x, y;
    ~TRestore() { self.offsetX_ = x, self.offsetY_ = y; }
  } restore{*this, savedX, savedY};
  for (int k = 0; k < repeat; ++k) {
    if (++elements_ > Budget.Elements)  // an empty symbol repeated costs its repetitions
      throw TStop{"SVG import stopped: the drawing has more than " + std::to_string(Budget.Elements) +
                  " elements. What was drawn so far stays."};
    for (int i = 0; i < symbol->ChildCount(); ++i) DrawElement(*symbol->Child(i));
    offsetX_ = ClampOffset(offsetX_ + dx);
    offsetY_ = ClampOffset(offsetY_ + dy);
  }
}

void TSvgImporter::DrawImage(std::int64_t x, std::int64_t y, const std::string& offsetY, const std::string& src) {
  if (src.empty()) return;
  std::error_code error;
  // src is taken relative to folder_, or as it stands when folder_ is empty.
  const std::filesystem::path path = folder_.empty() ? std::filesystem::path(src) : std::filesystem::path(folder_) / src;
  // This overload reports problems through error instead of throwing, so a missing path is skipped
  // without a message.
  if (!std::filesystem::is_regular_file(path, error)) return;
  const std::string ext = ToLowerAscii(path.extension().string());
  // The extension is compared in lower case, so ".PNG" is accepted and ".jpeg" is not.
  if (ext != ".png" && ext != ".gif" && ext != ".jpg" && ext != ".bmp") return;
  TBitmap picture;
  try {
    LoadImageFile(path.string(), picture);
  } catch (const Error&) {
    return;  // a picture that cannot be read is skipped, like a missing one
  }
  std::int64_t shift = 0;
  // "+height" moves the picture down by its height and "-height" up by it; any other value is an
  // integer shift, 0 when unreadable.
  if (offsetY == "+height")
    shift = picture.Height();
  else if (offsetY == "-height")
    shift = -std::int64_t{picture.Height()};
  else
    shift = IntOf(offsetY);
  // The whole area is charged before drawing, however much of it lands on the canvas.
  Charge(std::int64_t{picture.Width()} * picture.Height());  // a picture costs its whole area
  picture.Transparent = false;
  Canvas->Draw(Clamp(x), Clamp(y + shift), picture);
}

}  // namespace kroma
