/*
 * Converts between TColor and "#RRGGBB" text, passing each colour through ColorToRGB before it is
 * formatted.
 */
#include "core/ColorText.h"

#include <charconv>
#include <cstdio>

namespace kroma {

std::string HashColor(TColor color) {
  const TColor c = ColorToRGB(color);
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
  return text;
}

bool ParseHashColor(std::string_view text, TColor& color) {
  if (text.size() != 7 || text[0] != '#') return false;
  unsigned v = 0;
  // Base 16 accepts either case, and the end check rejects any non-hex digit: "#FF8000" gives red
  // 255, green 128, blue 0.
  auto [end, ec] = std::from_chars(text.data() + 1, text.data() + 7, v, 16);
  if (ec != std::errc() || end != text.data() + 7) return false;
  color = RGB(static_cast<int>(v >> 16), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF));
  return true;
}

}  // namespace kroma
