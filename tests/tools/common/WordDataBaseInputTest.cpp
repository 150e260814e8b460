/*
 * Checks that a word list read in parts yields the records it was serialized from, and that other
 * input gives an empty result. Words builds the records, ToJsonText turns them into text, Write
 * puts the text in a scratch file and ReadWordListInParts reads it back. Write reuses one file
 * name, so each text must be read before the next is written.
 */
#include "tools/common/WordDataBaseInput.h"

#include <gtest/gtest.h>

#include <fstream>

#include "data/WordBaseManagerDataBase.h"
#include "platform/base/Json.h"
#include "support/ScratchDirectory.h"

namespace tools {
namespace {

// Tiny parts, so that a small file is cut many times.
constexpr std::size_t kSmallParts = 200;

// The moduli differ so that the fields vary independently: record 105 has the definition with
// brackets (105 % 4 is 1), is an adj, has tips and is passed. The brackets inside a string look
// like a record boundary to a cut that ignores quoting.
data::WordBaseManagerDataBase Words(int count) {
  data::WordBaseManagerDataBase base;
  const char* const kDefinitions[] = {
      "a plain card",
      "brackets and commas inside: },{ and }, {\"word\": not a record",
      "a quote \" and a backslash \\ and a line\nbreak",
      "кириллица; и вторая часть",
  };
  for (int i = 0; i < count; ++i) {
    auto record = std::make_shared<data::SerializedWord>();
    record->word = "word" + std::to_string(i);
    record->defenition = kDefinitions[i % 4];
    record->partOfSpeech = i % 3 == 0 ? "adj" : "noun";
    if (i % 5 == 0) record->activatedTips = {0, 2};
    record->wordPassed = i % 7 == 0;
    base.words.push_back(std::move(record));
  }
  return base;
}

std::string Write(const testsupport::ScratchDirectory& scratch, const std::string& text) {
  const std::string path = scratch.File("words.json");
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  return path;
}

TEST(WordListInPartsTest, GivesTheRecordsOfTheWholeReadInOrder) {
  testsupport::ScratchDirectory scratch;
  for (int indent : {-1, 0, 2}) {
    const data::WordBaseManagerDataBase base = Words(300);
    const std::string text = engine::ToJsonText(base, indent);
    const auto read = ReadWordListInParts(Write(scratch, text), kSmallParts);
    ASSERT_TRUE(read) << "indent " << indent;
    data::WordBaseManagerDataBase again;
    // Serializing the records again compares their order and every serialized field at once.
    again.words = *read;
    EXPECT_EQ(engine::ToJsonText(again, indent), text) << "indent " << indent;
  }
}

TEST(WordListInPartsTest, LeavesToTheWholeReadWhatItCannotReadInParts) {
  testsupport::ScratchDirectory scratch;
  const std::string text = engine::ToJsonText(Words(300));
  std::string broken = text;
  // The closing quote is part of the nine characters replaced, so only record 150 breaks, halfway
  // down the list, after parts that read well.
  broken.replace(broken.find("\"word150\""), 9, "\"word150\" 7");
  std::string cut = text;
  cut.resize(cut.size() / 2);
  // The offsets count on text that begins with {"words": as nine characters. Dropping eight keeps
  // the colon after a new key, and dropping nine plus the final brace leaves a bare array.
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"a record that does not read", broken},
      {"the file cut short", cut},
      {"another key beside the list", "{\"other\":1," + text.substr(1)},
      {"a list that is not the words", "{\"word\"" + text.substr(8)},
      {"not an object", text.substr(9, text.size() - 10)},
  };
  for (const auto& c : cases) EXPECT_FALSE(ReadWordListInParts(Write(scratch, c.text), kSmallParts)) << c.name;
  // Too small to be worth parts.
  EXPECT_FALSE(ReadWordListInParts(Write(scratch, text), text.size()));
  EXPECT_FALSE(ReadWordListInParts(scratch.File("missing.json"), kSmallParts));
}

}  // namespace
}  // namespace tools
