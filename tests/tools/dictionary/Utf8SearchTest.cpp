#include "tools/dictionary/Utf8Search.h"

#include <gtest/gtest.h>

#include <string>

namespace tools {
namespace {

TEST(Utf8SearchTest, FindsWhatAPlainSearchFinds) {
  const struct {
    std::string text;
    std::string part;
    std::size_t from;
  } cases[] = {
      {"домашний зверь", "зверь", 0},
      {"домашний зверь", "зверь", 10},  // starts before from
      {"домашний зверь", "ь", 0},
      {"ааааб", "аб", 0},  // the part's first letter repeats before it
      {"ааааб", "аб", 7},
      {"абв", "абвг", 0},  // longer than the text
      {"абв", "", 2},
      {"абв", "", 6},
      {"абв", "в", 7},  // from past the end
      {"", "", 0},
      {"a\r\n\r\n  b", "\r\n\r\n  ", 0},
      {"\r\n\r\n \r\n\r\n  ", "\r\n\r\n  ", 0},
      {"x\r\n\r\n  ", "\r\n\r\n  ", 1},  // at the very end
      {"x\r\n\r\n ", "\r\n\r\n  ", 0},   // cut by the end
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindInUtf8(c.text, c.part, c.from), std::string_view(c.text).find(c.part, c.from))
        << c.text << " / " << c.part << " from " << c.from;
  }
}

}  // namespace
}  // namespace tools
