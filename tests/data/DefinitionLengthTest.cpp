/*
 * Tests the length of a definition's first semicolon-separated part, and the log lines written for
 * parts that contain the word itself.
 */
#include "data/DefinitionLength.h"

#include <gtest/gtest.h>

#include "support/WordFixtures.h"
#include "platform/base/Log.h"

namespace tools {
namespace {

using testing::Word;

TEST(DefinitionLengthTest, CountsTheFirstPartInUtf16Units) {
  struct Case {
    const char* definition;
    int length;
  };
  // The space before a semicolon counts, so "first " gives 6. Cyrillic letters count once each,
  // though UTF-8 stores them in two bytes.
  const Case cases[] = {
      {"", 0}, {"a small cat", 11}, {"маленький кот", 13}, {"first ; second", 6}, {";after", 0}, {"a;;b", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(data::GetDefenitionLenght(*Word("owl", c.definition)), c.length) << c.definition;
}

TEST(DefinitionLengthTest, LogsEveryPartThatHoldsTheWord) {
  engine::LogCapture log;
  data::GetDefenitionLenght(*Word("owl", "a bird; an owl hoots; the owlet"));
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{" an owl hoots", " the owlet"}));
  // Without a semicolon nothing is logged, even though the word occurs.
  data::GetDefenitionLenght(*Word("owl", "an owl without parts"));
  EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace
}  // namespace tools
