/*
 * Feeds Decode and Check byte strings and compares either the UTF-16 text or the fault left in the
 * Problem argument. Small texts fix what is refused and where it is reported, and one text of
 * about 16 MB repeats both checks at scale. Line and column count from 1, and a column counts
 * bytes, not letters.
 */
#include "tools/dictionary/DictionaryTextDecoder.h"

#include <gtest/gtest.h>

#include <string>

namespace tools {
namespace {

TEST(DictionaryTextDecoderTest, DecodesCyrillicAndAstralCharactersWithCrLfLines) {
  DictionaryTextDecoder::Problem problem;
  const auto text = DictionaryTextDecoder::Decode("КОТ м. Зверь.\r\n\xF0\x9F\x90\x88", problem);
  ASSERT_TRUE(text.has_value()) << problem.what;
  EXPECT_EQ(*text, u"КОТ м. Зверь.\r\n\U0001F408");
}

TEST(DictionaryTextDecoderTest, ReportsBrokenLinesWithLineAndColumn) {
  const struct {
    const char* name;
    std::string bytes;
    int line;
    int column;
    const char* what;
  } cases[] = {
      {"bare LF", "КОТ\r\nЛЕС\nДОМ", 2, 7, "LF without CR"},
      {"LF as the first byte", "\nКОТ", 1, 1, "LF without CR"},
      // "КОТ" in Windows-1251 is CA CE D2.
      {"another encoding", "Слово\r\n\xCA\xCE\xD2 м.", 2, 1, "sequence starting with 0xCA (is the file in another encoding?)"},
      {"stray continuation byte", "ab\x80", 1, 3, "invalid UTF-8 byte 0x80"},
      {"overlong form", "\xC0\xAF", 1, 1, "invalid UTF-8 byte 0xC0"},
      {"overlong three bytes", "\xE0\x80\xAF", 1, 1, "invalid UTF-8 sequence"},
      {"surrogate half", "x\r\ny\xED\xA0\x80", 2, 2, "invalid UTF-8 sequence"},
      {"cut off at the end", "Кот\xD0", 1, 7, "cut off"},
      {"broken continuation", "\xD0\x41", 1, 1, "invalid UTF-8 sequence"},
      {"NUL byte", std::string("a\0b", 3), 1, 2, "NUL"},
  };
  for (const auto& c : cases) {
    DictionaryTextDecoder::Problem problem;
    EXPECT_FALSE(DictionaryTextDecoder::Decode(c.bytes, problem).has_value()) << c.name;
    EXPECT_EQ(problem.line, c.line) << c.name;
    EXPECT_EQ(problem.column, c.column) << c.name;
    // The expected text is only a fragment of the message, so the wording around it may change
    // freely.
    EXPECT_NE(problem.what.find(c.what), std::string::npos) << c.name << ": " << problem.what;
  }
}

// A text large enough to be read in ranges on several threads: the decoding is the same as in
// one piece, and a fault far down is told with the line counted from the top, by Check too.
TEST(DictionaryTextDecoderTest, LargeTextsReadInRangesDecodeAndReportAsOne) {
  std::string bytes;
  std::u16string expected;
  for (int i = 0; i < 400000; ++i) {
    const std::string number = std::to_string(i);
    bytes += "СЛОВО " + number + " \xF0\x9F\x90\x88 ж. Смысл.\r\n";
    expected += u"СЛОВО " + std::u16string(number.begin(), number.end()) + u" \U0001F408 ж. Смысл.\r\n";
  }
  DictionaryTextDecoder::Problem problem;
  const auto text = DictionaryTextDecoder::Decode(bytes, problem);
  ASSERT_TRUE(text.has_value()) << problem.what;
  // EXPECT_EQ would print both texts, millions of characters, when they differ.
  EXPECT_TRUE(*text == expected);
  EXPECT_TRUE(DictionaryTextDecoder::Check(bytes, problem));

  const std::size_t lineStart = bytes.find("СЛОВО 350000 ");
  bytes.insert(lineStart + 4, "\xCA");  // after "СЛ", two bytes a letter
  for (bool decode : {true, false}) {
    DictionaryTextDecoder::Problem fault;
    EXPECT_FALSE(decode ? DictionaryTextDecoder::Decode(bytes, fault).has_value() : DictionaryTextDecoder::Check(bytes, fault));
    EXPECT_EQ(fault.line, 350001);
    EXPECT_EQ(fault.column, 5);
    EXPECT_NE(fault.what.find("0xCA"), std::string::npos) << fault.what;
  }
}

}  // namespace
}  // namespace tools
