/*
 * Runs TextWrapper::Wrap with a measuring function supplied by the test, so no font is needed and
 * each expected break follows from counting characters.
 */
#include "platform/raster/TextWrapper.h"

#include <gtest/gtest.h>

namespace engine::raster {
namespace {

// Ten units per character (code point), so widths are easy to reason about.
float Monospace(std::string_view utf8) {
  float width = 0.0f;
  for (unsigned char c : utf8) {
    // UTF-8 continuation bytes look like 10xxxxxx, so only a character's first byte adds width:
    // "сл" is four bytes but measures 20.
    if ((c & 0xC0) != 0x80) width += 10.0f;
  }
  return width;
}

struct WrapCase {
  std::string text;
  float width;
  std::vector<std::string> lines;
};

class TextWrapperCases : public testing::TestWithParam<WrapCase> {};

TEST_P(TextWrapperCases, BreaksWhereTheBoxEnds) {
  const WrapCase& c = GetParam();
  EXPECT_EQ(TextWrapper::Wrap(c.text, c.width, Monospace), c.lines);
}

// Width 0 means no wrapping, and empty text still yields one empty line. A line may fill the box
// exactly: "one two" is seven characters, 70 units, and stays whole at width 70.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextWrapperCases,
    testing::Values(WrapCase{"", 100, {""}}, WrapCase{"one two three", 0, {"one two three"}},
                    WrapCase{"one two three", 70, {"one two", "three"}},
                    WrapCase{"a\nb c", 100, {"a", "b c"}},
                    WrapCase{"abcdefghij", 40, {"abcd", "efgh", "ij"}},
                    // Cyrillic letters are two bytes each and are never split.
                    WrapCase{"слово", 20, {"сл", "ов", "о"}}));

TEST(TextWrapper, NoLineIsWiderThanTheBoxUnlessOneCharacterIs) {
  const std::string text = "the quick brown fox jumps over the lazy dog and keeps on running";
  for (float width : {10.0f, 35.0f, 55.0f, 120.0f}) {
    for (const std::string& line : TextWrapper::Wrap(text, width, Monospace)) {
      EXPECT_LE(Monospace(line), std::max(width, 10.0f)) << line;
    }
  }
}

}  // namespace
}  // namespace engine::raster
