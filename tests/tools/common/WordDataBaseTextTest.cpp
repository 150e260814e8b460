/*
 * Checks that the text handed out in pieces joins to exactly what engine::ToJsonText gives for the
 * same records, and that a refused piece ends the writing. The callback's result steers the
 * writer: true asks for more, false stops it and makes the whole call fail.
 */
#include "tools/common/WordDataBaseText.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/Json.h"

namespace tools {
namespace {

// Few records a part, so that small lists are written in many parts and rounds.
constexpr std::size_t kSmallParts = 7;

// Index 11 holds the null, so only the lists of 100 and 1000 contain one.
data::WordBaseManagerDataBase Words(int count) {
  data::WordBaseManagerDataBase base;
  for (int i = 0; i < count; ++i) {
    if (i == 11) {
      base.words.push_back(nullptr);  // written as null, as the serializer writes it
      continue;
    }
    auto record = std::make_shared<data::SerializedWord>();
    record->word = "слово" + std::to_string(i);
    record->defenition = i % 2 ? "a \"quoted\"\ncard; second part" : "карточка";
    record->partOfSpeech = i % 3 ? "noun" : "adj";
    if (i % 4 == 0) record->activatedTips = {1, 3};
    record->wordPassed = i % 5 == 0;
    base.words.push_back(std::move(record));
  }
  return base;
}

TEST(WordDataBaseTextTest, PiecesJoinToTheSerializersText) {
  for (int indent : {-1, 0, 2, 4}) {
    // Around a part of 7 records, 6 falls one short, 7 fills it and 8 spills one over; 1000 makes
    // 142 full parts and a last one of 6.
    for (int count : {0, 1, 6, 7, 8, 100, 1000}) {
      const data::WordBaseManagerDataBase base = Words(count);
      std::string text;
      ASSERT_TRUE(WriteWordDataBaseText(base, indent, [&](std::string_view piece) {
        text.append(piece);
        return true;
      }, kSmallParts));
      EXPECT_EQ(text, engine::ToJsonText(base, indent)) << "indent " << indent << ", " << count << " records";
    }
  }
}

TEST(WordDataBaseTextTest, AFailedWriteStopsTheWriting) {
  const data::WordBaseManagerDataBase base = Words(1000);
  int writes = 0;
  EXPECT_FALSE(WriteWordDataBaseText(base, -1, [&](std::string_view) {
    ++writes;
    return false;
  }, kSmallParts));
  EXPECT_EQ(writes, 1);
}

}  // namespace
}  // namespace tools
