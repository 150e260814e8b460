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
    EXPECT_NE(problem.what.find(c.what), std::string::npos) << c.name << ": " << problem.what;
  }
}

}  // namespace
}  // namespace tools
