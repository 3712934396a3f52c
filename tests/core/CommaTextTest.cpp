/*
 * Checks how SplitCommaText breaks text into items at commas or blanks, with double quotes holding
 * one item together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CommaText.h"

namespace kroma {
namespace {

// An unclosed quote runs to the end, a doubled quote inside quotes stands for one quote, and a
// trailing comma adds an empty item.
TEST(CommaText, ItemsQuotesBlanksAndEmptyItems) {
  using V = std::vector<std::string>;
  struct Case {
    std::string text;
    V items;
  } cases[] = {
      {"", V{}},
      {"  ", V{}},
      {"a,b", V{"a", "b"}},
      {" a  b ,c", V{"a", "b", "c"}},
      {"a,,b", V{"a", "", "b"}},
      {"a,", V{"a", ""}},
      {"\"x y\",z", V{"x y", "z"}},
      {"\"say \"\"hi\"\"\"", V{"say \"hi\""}},
      {"\"open", V{"open"}},
      {std::string("a,b\0,c", 6), V{"a", "b"}},  // a NUL ends the text
  };
  for (const Case& c : cases) EXPECT_EQ(SplitCommaText(c.text), c.items) << c.text;
}

}  // namespace
}  // namespace kroma
