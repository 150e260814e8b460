// Word database files in and out of the curation: both record forms read, the form read is
// the form written, and broken input names the file, line and column.

#include <gtest/gtest.h>

#include <string>

#include "tools/curation/WordDatabaseFile.h"

namespace tools::curation {
namespace {

TEST(WordDatabaseFile, ABuilderDatabaseIsWrittenBackAsABuilderDatabase) {
  const std::string text = R"({"words":[{"word":"dog","defenition":"a canine","partOfSpeech":"Noun"}]})";
  WordDatabaseText database;
  // The status converts to true on success. ASSERT stops the test here, so words[0] below is not
  // reached when parsing fails or finds nothing.
  ASSERT_TRUE(WordDatabaseFile::Parse("in.json", text, database));
  EXPECT_FALSE(database.playForm);
  ASSERT_EQ(database.words.size(), 1u);
  EXPECT_EQ(database.words[0]->word, "dog");
  // The whole text is compared, so key order, the missing white space and the key spelled
  // "defenition" are all part of the format.
  EXPECT_EQ(WordDatabaseFile::Write(database.words, database.playForm), text);
}

TEST(WordDatabaseFile, APlayDatabaseKeepsItsPlayFields) {
  // Next to the builder record this one adds activatedTips and wordPassed. Writing it in the
  // builder form would lose both.
  const std::string text =
      R"({"words":[{"word":"dog","defenition":"a canine","partOfSpeech":"noun","activatedTips":[1],"wordPassed":true}]})";
  WordDatabaseText database;
  ASSERT_TRUE(WordDatabaseFile::Parse("in.json", text, database));
  EXPECT_TRUE(database.playForm);
  EXPECT_EQ(WordDatabaseFile::Write(database.words, database.playForm), text);
}

TEST(WordDatabaseFile, BrokenInputIsNamed) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // Malformed JSON is placed on its line, here 2. Valid JSON whose root is an array or has no
  // "words" is reported at 1:1. A field of the wrong type is only required to name the file.
  const Case cases[] = {
      {"{\"words\": [\n  {\"word\": }\n]}", "in.json:2:"},
      {"[1, 2]", "in.json:1:1: not a word database"},
      {"{\"word\": []}", "in.json:1:1: not a word database"},
      {"{\"words\": [{\"word\": 5}]}", "in.json: "},
  };
  for (const Case& c : cases) {
    WordDatabaseText database;
    ToolStatus status = WordDatabaseFile::Parse("in.json", c.text, database);
    EXPECT_FALSE(status) << c.text;
    // rfind with position 0 can match only at the start, so this is a prefix test and the rest of
    // the message stays free.
    EXPECT_EQ(status.message.rfind(c.expected, 0), 0u) << status.message;
  }
}

}  // namespace
}  // namespace tools::curation
