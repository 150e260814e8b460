/*
 * Checks that JSON failures reach the user as one line naming the input, and that ReadJsonFile
 * fills a record from a good file. Sample is the small record both the good and the broken file
 * are read into.
 */
#include "tools/common/JsonInput.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/ScratchDirectory.h"
#include "platform/base/JsonRecord.h"

namespace tools {
namespace {

struct Sample {
  int count = 0;
  std::string name;
};
ENGINE_RECORD(Sample, count, name)

TEST(JsonInputTest, JsonErrorsNameTheFileWithPositionOrPath) {
  EXPECT_EQ(DescribeJsonError("pools.json", engine::JsonError{3, 7, "syntax error"}), "pools.json:3:7: syntax error");
  EXPECT_EQ(DescribeJsonError("pools.json", engine::JsonError{0, 0, "at $.words: expected an array"}),
            "pools.json: at $.words: expected an array");
  // The name "-" is spelled out as standard input.
  EXPECT_EQ(DescribeJsonError("-", engine::JsonError{1, 2, "bad"}), "standard input:1:2: bad");
}

TEST(JsonInputTest, ReadsARecordOrSaysWhyNot) {
  testsupport::ScratchDirectory scratch;
  const std::string good = scratch.File("good.json");
  const std::string bad = scratch.File("bad.json");
  std::ofstream(good) << R"({"count": 3, "name": "owl"})";
  std::ofstream(bad) << "{\n  \"count\": 3,\n  \"name\": owl\n}";
  std::string error;
  const auto sample = ReadJsonFile<Sample>(good, error);
  ASSERT_TRUE(sample) << error;
  EXPECT_EQ(sample->count, 3);
  EXPECT_EQ(sample->name, "owl");
  EXPECT_FALSE(ReadJsonFile<Sample>(bad, error));
  // The unquoted owl stands on the third line; the column is left open.
  EXPECT_EQ(error.rfind(bad + ":3:", 0), 0u) << error;
  EXPECT_FALSE(ReadJsonFile<Sample>(scratch.File("none.json"), error));
  EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

}  // namespace
}  // namespace tools
