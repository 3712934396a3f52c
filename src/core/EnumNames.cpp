/*
 * Converts the canvas enumerations to and from the names scripts use, through one constant table
 * of name and value pairs per enumeration. NameIn and ValueIn search a table from its start, so
 * each lookup is linear and the first matching pair wins. For pen modes, pen styles, brush styles
 * and copy modes, a value with no entry falls back to NumberName. Font styles are read as a set
 * and come back as a list of names.
 */
#include "core/EnumNames.h"

#include <array>
#include <cstdio>
#include <utility>

namespace kroma {
namespace {

// Returns the name of the first pair whose value equals value, or nothing when no pair has it.
template <typename T, std::size_t N>
std::optional<std::string> NameIn(const std::array<std::pair<const char*, T>, N>& table, T value) {
  for (const auto& [name, v] : table)
    if (v == value) return name;
  return std::nullopt;
}

// Compares the whole name with each entry, case included, so "pmxor" or "pmXor " finds nothing.
template <typename T, std::size_t N>
std::optional<T> ValueIn(const std::array<std::pair<const char*, T>, N>& table, std::string_view name) {
  for (const auto& [n, v] : table)
    if (name == n) return v;
  return std::nullopt;
}

// Each name is the enumerator's own identifier, so the name a script writes matches the C++
// spelling.
constexpr std::array<std::pair<const char*, TPenMode>, 16> kPenModes = {{
    {"pmBlack", pmBlack},
    {"pmWhite", pmWhite},
    {"pmNop", pmNop},
    {"pmNot", pmNot},
    {"pmCopy", pmCopy},
    {"pmNotCopy", pmNotCopy},
    {"pmMergePenNot", pmMergePenNot},
    {"pmMaskPenNot", pmMaskPenNot},
    {"pmMergeNotPen", pmMergeNotPen},
    {"pmMaskNotPen", pmMaskNotPen},
    {"pmMerge", pmMerge},
    {"pmNotMerge", pmNotMerge},
    {"pmMask", pmMask},
    {"pmNotMask", pmNotMask},
    {"pmXor", pmXor},
    {"pmNotXor", pmNotXor},
}};

constexpr std::array<std::pair<const char*, TPenStyle>, 7> kPenStyles = {{
    {"psSolid", psSolid},
    {"psDash", psDash},
    {"psDot", psDot},
    {"psDashDot", psDashDot},
    {"psDashDotDot", psDashDotDot},
    {"psClear", psClear},
    {"psInsideFrame", psInsideFrame},
}};

constexpr std::array<std::pair<const char*, TBrushStyle>, 8> kBrushStyles = {{
    {"bsSolid", bsSolid},
    {"bsClear", bsClear},
    {"bsHorizontal", bsHorizontal},
    {"bsVertical", bsVertical},
    {"bsFDiagonal", bsFDiagonal},
    {"bsBDiagonal", bsBDiagonal},
    {"bsCross", bsCross},
    {"bsDiagCross", bsDiagCross},
}};

constexpr std::array<std::pair<const char*, TCopyMode>, 15> kCopyModes = {{
    {"cmBlackness", cmBlackness},
    {"cmDstInvert", cmDstInvert},
    {"cmMergeCopy", cmMergeCopy},
    {"cmMergePaint", cmMergePaint},
    {"cmNotSrcCopy", cmNotSrcCopy},
    {"cmNotSrcErase", cmNotSrcErase},
    {"cmPatCopy", cmPatCopy},
    {"cmPatInvert", cmPatInvert},
    {"cmPatPaint", cmPatPaint},
    {"cmSrcAnd", cmSrcAnd},
    {"cmSrcCopy", cmSrcCopy},
    {"cmSrcErase", cmSrcErase},
    {"cmSrcInvert", cmSrcInvert},
    {"cmSrcPaint", cmSrcPaint},
    {"cmWhiteness", cmWhiteness},
}};

constexpr std::array<std::pair<const char*, TFontStyle>, 4> kFontStyles = {{
    {"fsBold", fsBold},
    {"fsItalic", fsItalic},
    {"fsUnderline", fsUnderline},
    {"fsStrikeOut", fsStrikeOut},
}};

// A '$' and eight upper-case hex digits, zero-padded: 255 gives "$000000FF". These ten bytes, with
// the terminating NUL, fit the 16-byte buffer.
std::string NumberName(unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, "$%08X", value);
  return text;
}

}  // namespace

std::string PenModeName(TPenMode mode) {
  // value_or takes its argument already built, so the number text is formatted on every call,
  // whether or not a name is found.
  return NameIn(kPenModes, mode).value_or(NumberName(static_cast<unsigned>(mode)));
}
std::optional<TPenMode> PenModeByName(std::string_view name) { return ValueIn(kPenModes, name); }

std::string PenStyleName(TPenStyle style) {
  return NameIn(kPenStyles, style).value_or(NumberName(static_cast<unsigned>(style)));
}
std::optional<TPenStyle> PenStyleByName(std::string_view name) { return ValueIn(kPenStyles, name); }

std::string BrushStyleName(TBrushStyle style) {
  return NameIn(kBrushStyles, style).value_or(NumberName(static_cast<unsigned>(style)));
}
std::optional<TBrushStyle> BrushStyleByName(std::string_view name) { return ValueIn(kBrushStyles, name); }

std::string CopyModeName(TCopyMode mode) { return NameIn(kCopyModes, mode).value_or(NumberName(mode)); }
std::optional<TCopyMode> CopyModeByName(std::string_view name) { return ValueIn(kCopyModes, name); }

// Tests every font style of the table against the set with styles & style and adds the name of
// each one present. An empty set gives an empty list; bold with underline gives fsBold,
// fsUnderline.
std::vector<std::string> FontStyleNames(TFontStyles styles) {
  std::vector<std::string> names;
  for (const auto& [name, style] : kFontStyles)
    if (styles & style) names.emplace_back(name);
  return names;
}
// Reads one style name only; a list of names has to be looked up item by item and combined by the
// caller.
std::optional<TFontStyle> FontStyleByName(std::string_view name) { return ValueIn(kFontStyles, name); }

}  // namespace kroma
