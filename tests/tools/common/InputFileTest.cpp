/*
 * Checks that an input file is read whole, byte for byte, and that a failure yields no text but a
 * message starting with the path. Each reading test writes its files into its own scratch
 * directory, which is removed afterwards. The last test covers how a byte offset becomes a line
 * and column, and how these are put into a message.
 */
#include "tools/common/InputFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/ScratchDirectory.h"

namespace tools {
namespace {

TEST(InputFileTest, ReadsWholeFileBytesUnchanged) {
  testsupport::ScratchDirectory scratch;
  const std::string path = scratch.File("in.txt");
  // The explicit length keeps the text after the embedded zero byte: 6 bytes of Cyrillic, 4 of
  // line ends, 6 of "  line", the zero and 3 more make 20.
  const std::string content = std::string("ЛУК\r\n\r\n  line\0two", 20);
  std::ofstream(path, std::ios::binary) << content;
  std::string error;
  const auto text = ReadInputFile(path, error);
  ASSERT_TRUE(text) << error;
  EXPECT_EQ(*text, content);

  // A file large enough to be read in parts side by side: every byte lands in its place.
  std::string large(std::size_t{20} << 20 | 12345, '\0');
  // Bytes vary with their index, so a part put in the wrong place shows up. The size is 20971520 +
  // 12345 bytes, not a round number.
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>((i * 2654435761u) >> 13);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << large;
  const auto read = ReadInputFile(path, error);
  ASSERT_TRUE(read) << error;
  // Compared inside EXPECT_TRUE so that a mismatch does not print both 20 MB strings.
  EXPECT_TRUE(*read == large);
}

TEST(InputFileTest, UnreadableInputsAreNamedWithTheReason) {
  testsupport::ScratchDirectory scratch;
  const std::string missing = scratch.File("missing.json");
  for (const std::string& path : {missing, scratch.Path().string()}) {
    std::string error;
    EXPECT_FALSE(ReadInputFile(path, error));
    EXPECT_EQ(error.rfind(path + ": cannot read: ", 0), 0u) << error;
  }
}

TEST(InputFileTest, InputPastTheLimitIsTooLargeNotReadToTheEnd) {
  testsupport::ScratchDirectory scratch;
  const std::string path = scratch.File("big.txt");
  std::ofstream(path, std::ios::binary) << std::string(1000, 'x');
  std::string error;
  // The limit is inclusive: 1000 bytes pass at 1000 and fail at 999.
  EXPECT_TRUE(ReadInputFile(path, error, 1000)) << error;
  EXPECT_FALSE(ReadInputFile(path, error, 999));
  EXPECT_EQ(error, path + ": too large: more than 999 bytes");
  // A file without an end: only the limit stops it.
  EXPECT_FALSE(ReadInputFile("/dev/zero", error, 1 << 20));
  EXPECT_EQ(error, "/dev/zero: too large: more than 1048576 bytes");
}

TEST(InputFileTest, PositionsCountLinesAndColumnsFromOne) {
  const std::string text = "ab\ncd\n\nef";
  struct Case {
    std::size_t offset;
    int line;
    int column;
  };
  for (const Case& c : {Case{0, 1, 1}, Case{2, 1, 3}, Case{3, 2, 1}, Case{7, 4, 1}, Case{9, 4, 3}, Case{99, 4, 3}}) {
    const TextPosition position = PositionAt(text, c.offset);
    EXPECT_EQ(position.line, c.line) << "offset " << c.offset;
    EXPECT_EQ(position.column, c.column) << "offset " << c.offset;
  }
  EXPECT_EQ(FormatInputError("a.json", 3, 7, "expected ','"), "a.json:3:7: expected ','");
  // Column 0 means no column is known, so it is left out.
  EXPECT_EQ(FormatInputError("dict.txt", 12, 0, "no marker"), "dict.txt:12: no marker");
}

}  // namespace
}  // namespace tools
