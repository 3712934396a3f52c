#pragma once
// Colours as scripts and answers write them: "#RRGGBB", red first.
#include <string>
#include <string_view>

#include "core/Types.h"

namespace kroma {

// System colours are resolved first.
std::string HashColor(TColor color);
// Exactly '#' and six hexadecimal digits (either case); false otherwise.
bool ParseHashColor(std::string_view text, TColor& color);

}  // namespace kroma
