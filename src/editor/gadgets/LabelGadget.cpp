#include "editor/gadgets/LabelGadget.h"

#include <algorithm>
#include <cstdio>

#include "core/Error.h"
#include "core/IniFile.h"
#include "core/Text.h"

namespace kroma {
namespace {

std::string HashColor(TColor c) {
  c = ColorToRGB(c);
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
  return text;
}

}  // namespace

TLabelGadget::TLabelGadget(std::string name, std::string caption, int left, int top)
    : TGadget(std::move(name), "@Labelpop"), Caption(std::move(caption)) {
  Left = left;
  Top = top;
  Font.Name = "Times New Roman";
  Font.SetPixelHeight(19);
  Font.Color = clBlack;
}

std::vector<std::string> TLabelGadget::Lines() const {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from <= Caption.size()) {
    std::size_t end = Caption.find('\n', from);
    if (end == std::string::npos) end = Caption.size();
    std::string line = Caption.substr(from, end - from);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    from = end + 1;
  }
  return lines;
}

int TLabelGadget::Width() const {
  int width = 1;
  for (const std::string& line : Lines()) width = std::max(width, TextAdvance(Font, line));
  return width;
}

int TLabelGadget::Height() const {
  return static_cast<int>(Lines().size()) * std::max(1, GetFontMetrics(Font).Height);
}

std::vector<std::string> TLabelGadget::Properties() const {
  std::vector<std::string> names = TGadget::Properties();
  names.insert(names.end(), {"Caption", "Font", "FontColor"});
  return names;
}

Variant TLabelGadget::Get(std::string_view property) const {
  if (property == "Caption") return Variant(Caption);
  if (property == "Font") return Variant(Font.Name + "," + std::to_string(Font.Size));
  if (property == "FontColor") return Variant(HashColor(Font.Color));
  return TGadget::Get(property);
}

void TLabelGadget::Set(std::string_view property, const Variant& value) {
  if (property == "Caption") {
    Caption = value.ToString();
  } else if (property == "Font") {
    const std::string text = value.ToString();
    const std::size_t comma = text.find(',');
    std::string name = text.substr(0, comma);
    int size = Font.Size;
    if (comma != std::string::npos && (!TryStrToInt(text.substr(comma + 1), size) || size < 1 || size > 1000))
      throw Error(Name() + ": the font is \"Name\" or \"Name,Size\" with a size of 1 .. 1000 points");
    if (name.empty()) throw Error(Name() + ": the font needs a name");
    Font.Name = std::move(name);
    Font.Size = size;
  } else if (property == "FontColor") {
    const std::string text = value.ToString();
    unsigned r = 0, g = 0, b = 0;
    if (text.size() != 7 || text[0] != '#' || std::sscanf(text.c_str() + 1, "%2x%2x%2x", &r, &g, &b) != 3)
      throw Error(Name() + ": a colour is \"#RRGGBB\"");
    Font.Color = RGB(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b));
  } else {
    TGadget::Set(property, value);
    return;
  }
  Notify();
}

}  // namespace kroma
