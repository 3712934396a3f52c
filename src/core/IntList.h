#pragma once
// Whole numbers written one after another with commas between them
// ("0,-1, 9"), as the preset files store them.
#include <optional>
#include <string_view>
#include <vector>

namespace kroma {

// The numbers, blanks around each allowed; nothing when an item is no whole
// number (see TryStrToInt) or there are more than `maxCount` items.
std::optional<std::vector<int>> ParseIntList(std::string_view text, std::size_t maxCount);

}  // namespace kroma
