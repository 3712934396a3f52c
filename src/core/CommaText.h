#pragma once
// Lists written as comma text: items separated by commas or blanks, an
// item in double quotes may hold both ("" inside stands for one quote).
// Two commas in a row hold an empty item, and so does a comma at the end.
#include <string>
#include <string_view>
#include <vector>

namespace kroma {

std::vector<std::string> SplitCommaText(std::string_view text);

}  // namespace kroma
