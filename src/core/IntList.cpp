/*
 * Parses comma-separated whole numbers in one pass, cutting at each comma and trimming blanks
 * before converting.
 */
#include "core/IntList.h"

#include "core/IniFile.h"

namespace kroma {

std::optional<std::vector<int>> ParseIntList(std::string_view text, std::size_t maxCount) {
  std::vector<int> values;
  for (std::size_t from = 0;;) {
    const std::size_t comma = text.find(',', from);
    std::string_view item = text.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from);
    while (!item.empty() && static_cast<unsigned char>(item.front()) <= ' ') item.remove_prefix(1);
    while (!item.empty() && static_cast<unsigned char>(item.back()) <= ' ') item.remove_suffix(1);
    int v = 0;
    // The count is checked before each new item is added, so maxCount items pass and one more
    // fails. With maxCount 0 every text fails, since even an empty text yields one item.
    if (values.size() == maxCount || !TryStrToInt(item, v)) return std::nullopt;
    values.push_back(v);
    // A trailing comma leaves an empty last item, which goes to TryStrToInt like any other.
    if (comma == std::string_view::npos) return values;
    from = comma + 1;
  }
}

}  // namespace kroma
