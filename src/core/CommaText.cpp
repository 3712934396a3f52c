/*
 * Splits comma text into items in one left-to-right pass. Blanks before each item are skipped, a
 * quoted item runs to its closing quote and a bare item to the next blank or comma; then at most
 * one comma and the blanks around it are consumed.
 */
#include "core/CommaText.h"

namespace kroma {
namespace {

// Every byte up to the space counts as blank, control bytes included; the cast keeps bytes from
// 0x80 up from counting as blank.
bool Blank(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

std::vector<std::string> SplitCommaText(std::string_view s) {
  s = s.substr(0, s.find('\0'));  // the text ends at a NUL, as C strings do
  std::vector<std::string> items;
  std::size_t i = 0;
  const std::size_t n = s.size();
  while (i < n && Blank(s[i])) ++i;
  while (i < n) {
    std::string item;
    if (s[i] == '"') {
      ++i;
      while (i < n) {
        if (s[i] == '"') {
          if (i + 1 < n && s[i + 1] == '"') {
            item += '"';
            i += 2;
            continue;
          }
          ++i;
          // Text right after the closing quote is not joined to this item: with no comma between,
          // it starts the next item ("ab"cd gives ab and cd).
          break;
        }
        item += s[i++];
      }
    } else {
      const std::size_t from = i;
      while (i < n && static_cast<unsigned char>(s[i]) > ' ' && s[i] != ',') ++i;
      item.assign(s.substr(from, i - from));
    }
    items.push_back(std::move(item));
    while (i < n && Blank(s[i])) ++i;
    if (i < n && s[i] == ',') {
      // Two commas in a row give an empty item because the bare-item branch then reads nothing; a
      // comma that is the last character needs this push, as the loop ends before it could read
      // one.
      if (i + 1 == n) items.emplace_back();
      do ++i;
      while (i < n && Blank(s[i]));
    }
  }
  return items;
}

}  // namespace kroma
