/*
 * Implements the label gadget, which measures itself from its caption. The caption is split into
 * lines on each newline. The width is the widest line's text advance, at least 1, and the height
 * is the line count times the font height. The Caption, Font and FontColor properties are read and
 * written as text, and each accepted change to them ends in Notify.
 */
#include "editor/gadgets/LabelGadget.h"

#include <algorithm>

#include "core/ColorText.h"
#include "core/Error.h"
#include "core/Text.h"

namespace kroma {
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
  // The loop runs while from <= size, so a trailing newline gives a last empty line and an empty
  // caption gives one empty line; for example, "a\nb\n" gives "a", "b" and "".
  while (from <= Caption.size()) {
    std::size_t end = Caption.find('\n', from);
    if (end == std::string::npos) end = Caption.size();
    std::string line = Caption.substr(from, end - from);
    // A trailing carriage return is dropped, so "\r\n" line ends measure like "\n".
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    from = end + 1;
  }
  return lines;
}

int TLabelGadget::Width() const {
  // Starting at 1 keeps a label with only empty lines one pixel wide.
  int width = 1;
  for (const std::string& line : Lines()) width = std::max(width, TextAdvance(Font, line));
  return width;
}

int TLabelGadget::Height() const {
  // Each line counts as one font height (at least 1), so an empty caption is still one line tall.
  return static_cast<int>(Lines().size()) * std::max(1, GetFontMetrics(Font).Height);
}

std::vector<std::string> TLabelGadget::Properties() const {
  std::vector<std::string> names = TGadget::Properties();
  names.insert(names.end(), {"Caption", "Font", "FontColor"});
  return names;
}

Variant TLabelGadget::Get(std::string_view property) const {
  if (property == "Caption") return Variant(Caption);
  if (property == "Font") return Variant(FontText(Font));
  if (property == "FontColor") return Variant(HashColor(Font.Color));
  return TGadget::Get(property);
}

void TLabelGadget::Set(std::string_view property, const Variant& value) {
  if (property == "Caption") {
    Caption = value.ToString();
  } else if (property == "Font") {
    SetFontText(Name(), value.ToString(), Font);
  } else if (property == "FontColor") {
    // A colour that does not parse throws, so Notify is not reached.
    if (!ParseHashColor(value.ToString(), Font.Color)) throw Error(Name() + ": a colour is \"#RRGGBB\"");
  } else {
    // Other names go to TGadget::Set and return early, skipping this class's Notify.
    TGadget::Set(property, value);
    return;
  }
  Notify();
}

}  // namespace kroma
