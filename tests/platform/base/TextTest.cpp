/*
 * Checks the text helpers, which take UTF-8 or UTF-16 and measure text in UTF-16 units. Broken
 * input is never an error: conversions put U+FFFD in its place. The tests lean on pairs of
 * functions that must agree, such as Length with ToUtf16 and Split with Join.
 */
#include "platform/base/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace text = engine::text;

TEST(Text, LengthCountsUtf16UnitsNotBytes) {
  struct Case {
    std::string utf8;
    std::size_t units;
  };
  const std::vector<Case> cases = {
      {"", 0},
      {"word", 4},
      {"\xD1\x81\xD0\xBB\xD0\xBE\xD0\xB2\xD0\xBE", 5},  // "слово": 10 bytes, 5 letters
      {"\xC3\xA9t\xC3\xA9", 3},                         // "été"
      {"\xF0\x9F\x98\x80", 2},                          // one emoji: a surrogate pair
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text::Length(c.utf8), c.units) << c.utf8;
    EXPECT_EQ(text::ToUtf16(c.utf8).size(), c.units) << c.utf8;
    EXPECT_EQ(text::ToUtf8(text::ToUtf16(c.utf8)), c.utf8) << "round trip of " << c.utf8;
  }
}

TEST(Text, BrokenUtf8BecomesReplacementCharacters) {
  const std::vector<std::string> broken = {
      "\xFF", "a\xC3", "\xE2\x82", "\xED\xA0\x80" /* encoded surrogate */, "\xC0\xAF" /* overlong */,
  };
  for (const auto& input : broken) {
    const std::u16string converted = text::ToUtf16(input);
    EXPECT_NE(converted.find(u'\uFFFD'), std::u16string::npos) << "input bytes " << input.size();
    // Length has to count the replacements too, or a size computed with it would not match the
    // converted text.
    EXPECT_EQ(text::Length(input), converted.size());
    EXPECT_NO_FATAL_FAILURE(text::ToUpper(input));
  }
  // The literal is split because a hex escape takes every hex digit that follows, and "b" is one.
  EXPECT_EQ(text::ToUtf16("a\xFF" "b"), u"a\uFFFDb");
  // An unpaired surrogate in UTF-16 cannot be written as UTF-8 and is replaced too.
  EXPECT_EQ(text::ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
  // A lone trail, a lead before a plain letter, and a lead as the last unit: each one U+FFFD.
  EXPECT_EQ(text::ToUtf8(u"a\xDC00" u"b\xD83D" u"c\xD83D"), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD" "c\xEF\xBF\xBD");
  // Both sides of each UTF-8 length step: 7F takes one byte, 80 and 7FF two, 800 and FFFF three,
  // and the surrogate pair four.
  EXPECT_EQ(text::ToUtf8(u"\x7F\x80\x7FF\x800\xFFFF\xD83D\xDE00"), "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x9F\x98\x80");
}

TEST(Text, CaseMappingKeepsLengthsAndHandlesCyrillic) {
  EXPECT_EQ(text::ToLower(u"\u0421\u041B\u041E\u0412\u041E Word"), u"\u0441\u043B\u043E\u0432\u043E word");
  EXPECT_EQ(text::ToUpper(u"\u0451\u0436"), u"\u0401\u0416");  // ё ж -> Ё Ж
  EXPECT_EQ(text::ToUpper("stra\xC3\x9F" "e"), "STRA\xC3\x9F" "E");  // ß has no one-letter upper case
  // Only the UTF-16 length is kept at 1. In UTF-8 the text shrinks from two bytes to one, so
  // mapping bytes in place would not work.
  EXPECT_EQ(text::ToLower("\xC4\xB0"), "i");                          // İ lowers to one letter
  EXPECT_EQ(text::ToUpper(u"\U00010428"), u"\U00010400");             // Deseret, outside the BMP
  const std::u16string loneHalf(1, char16_t(0xDC00));
  // Case mapping passes a lone surrogate through unchanged, whereas ToUtf8 replaces it.
  EXPECT_EQ(text::ToUpper(loneHalf), loneHalf);
}

TEST(Text, UpperFirstTouchesOnlyTheFirstCharacter) {
  EXPECT_EQ(text::UpperFirst(""), "");
  EXPECT_EQ(text::UpperFirst("a small bird"), "A small bird");
  EXPECT_EQ(text::UpperFirst("\xD0\xBF\xD1\x82\xD0\xB8\xD1\x86\xD0\xB0"), "\xD0\x9F\xD1\x82\xD0\xB8\xD1\x86\xD0\xB0");
  // The first character is the space, which has no upper case. The function does not search on for
  // a letter.
  EXPECT_EQ(text::UpperFirst(" lead"), " lead");
  // The first character takes two units here, so changing only the first unit would miss it.
  EXPECT_EQ(text::UpperFirst(u"\U00010428\U00010428"), u"\U00010400\U00010428");
}

TEST(Text, SplitKeepsEmptyPartsAndSpacesAndJoinUndoesIt) {
  struct Case {
    std::string input;
    std::vector<std::string> parts;
  };
  // A text with n separators gives n + 1 parts: "a;;b;" has three and gives four. Even "" gives
  // one empty part, and that is what lets Join restore every input exactly.
  const std::vector<Case> cases = {
      {"", {""}},
      {"one part", {"one part"}},
      {";leading", {"", "leading"}},
      {"a ; b", {"a ", " b"}},
      {"a;;b;", {"a", "", "b", ""}},
      {";", {"", ""}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text::Split(c.input, ';'), c.parts) << c.input;
    EXPECT_EQ(text::Join(text::Split(c.input, ';'), ";"), c.input);
    const auto parts16 = text::Split(text::ToUtf16(c.input), u';');
    ASSERT_EQ(parts16.size(), c.parts.size()) << c.input;
    EXPECT_EQ(text::Join(parts16, u";"), text::ToUtf16(c.input));
  }
}

TEST(Text, Contains) {
  EXPECT_TRUE(text::Contains("a bird that sings", "bird"));
  EXPECT_FALSE(text::Contains("a bird", "Bird"));
  // An empty search text is found in any text.
  EXPECT_TRUE(text::Contains("anything", ""));
  EXPECT_TRUE(text::Contains(u"\u043A\u043E\u0442 \u0438 \u043F\u0451\u0441", u"\u043F\u0451\u0441"));
  EXPECT_FALSE(text::Contains(u"short", u"shorter"));
}
