/*
 * Fixes the JSON form of the game's records: key names, key order, defaults for absent keys, and
 * errors for bad values. The tests turn records into text, text into records, or both in sequence,
 * and compare exact strings where the stored form matters. Levels get their rings from
 * AddWordToCollection, so the expected Letters follow from the words added. A renamed or reordered
 * field shows up here as a text mismatch.
 */
#include <gtest/gtest.h>

#include "data/GameManagerDataBase.h"
#include "data/LevelsDataBase.h"
#include "data/LocationCollection.h"
#include "data/User.h"
#include "data/WordBaseManagerDataBase.h"
#include "platform/base/Json.h"

namespace data {
namespace {

std::shared_ptr<SerializedWord> Word(std::string word, std::string definition) {
  auto record = std::make_shared<SerializedWord>();
  record->word = std::move(word);
  record->defenition = std::move(definition);
  record->partOfSpeech = "noun";
  return record;
}

// On a parse error this records a test failure and returns a default T, because calling value() on
// a failed result would not be valid. The caller carries on, so its later checks may fail as well.
template <class T>
T Read(std::string_view text) {
  auto result = engine::FromJson<T>(text);
  EXPECT_TRUE(result.ok()) << (result.ok() ? "" : result.error().ToString());
  return result.ok() ? std::move(result).value() : T{};
}

// The whole text is compared, so the order of the fields is part of the contract, as is writing
// Cyrillic unescaped.
TEST(RecordJsonTest, PlayRecordIsWrittenWithItsKeysInFieldOrder) {
  SerializedWord record = *Word("кот", "домашнее животное");
  record.activatedTips = {0, 2};
  record.wordPassed = true;
  EXPECT_EQ(engine::ToJsonText(record),
            R"({"word":"кот","defenition":"домашнее животное","partOfSpeech":"noun","activatedTips":[0,2],"wordPassed":true})");
}

TEST(RecordJsonTest, LevelWritesLettersAsOneCharacterStringsAndReadsNumbersToo) {
  LevelCollection level;
  level.MaxLetterCount = 5;
  level.AddWordToCollection(Word("кот", "животное"));
  EXPECT_EQ(engine::ToJsonText(level),
            R"({"MaxLetterCount":5,"Letters":["к","о","т"],"words":[{"word":"кот","defenition":"животное",)"
            R"("partOfSpeech":"noun","activatedTips":[],"wordPassed":false}]})");

  // Three spellings of a letter are mixed: a plain string, the code 97 for a, and an escape for
  // the Cyrillic т.
  const auto read = Read<LevelCollection>(R"({"MaxLetterCount":6,"Letters":["c",97,"\u0442"],"words":[]})");
  EXPECT_EQ(read.MaxLetterCount, 6);
  EXPECT_EQ(std::u16string(read.Letters.begin(), read.Letters.end()), u"caт");
}

TEST(RecordJsonTest, BadLettersAndMalformedTextAreErrorsNotCrashes) {
  struct Case {
    const char* text;
    const char* fragment;
  };
  // A letter is one UTF-16 unit, so its number must lie between 0 and 65535; 70000 and -1 fall
  // outside. Each fragment names the field or element at fault, with indices from zero.
  const Case cases[] = {
      {R"({"Letters":["ab"]})", "Letters[0]"},
      {R"({"Letters":["a", {}]})", "Letters[1]"},
      {R"({"Letters":[70000]})", "Letters[0]"},
      {R"({"Letters":[-1]})", "Letters[0]"},
      {R"({"Letters":"abc"})", "Letters"},
      {R"({"MaxLetterCount":"five"})", "MaxLetterCount"},
  };
  for (const Case& c : cases) {
    const auto result = engine::FromJson<LevelCollection>(c.text);
    ASSERT_FALSE(result.ok()) << c.text;
    EXPECT_NE(result.error().message.find(c.fragment), std::string::npos) << result.error().message;
  }
  const auto malformed = engine::FromJson<LocationCollection>("{\n  \"Locations\": [\n    {,}\n  ]\n}");
  ASSERT_FALSE(malformed.ok());
  // The stray comma sits in the third line of the text, and lines count from one.
  EXPECT_EQ(malformed.error().line, 3);
}

TEST(RecordJsonTest, MissingKeysLeaveNewRecordValues) {
  const auto words = Read<WordBaseManagerDataBase>(R"({"words":[{"word":"owl","defenition":"a bird"}]})");
  ASSERT_EQ(words.words.size(), 1u);
  EXPECT_EQ(words.words[0]->word, "owl");
  EXPECT_TRUE(words.words[0]->activatedTips.empty());
  EXPECT_FALSE(words.words[0]->wordPassed);
  EXPECT_TRUE(words.words[0]->partOfSpeech.empty());

  const auto level = Read<LevelCollection>(R"({"words":[]})");
  EXPECT_EQ(level.MaxLetterCount, 0);
  EXPECT_TRUE(level.Letters.empty());

  const auto user = Read<User>(R"({"Name":"Player","gender":"feamle"})");
  EXPECT_EQ(user.Coins, 0);
  EXPECT_EQ(user.MusicVolume, 0.0f);
  EXPECT_TRUE(user.ProgressedLocations.empty());
  // The string is kept exactly as read; it is not checked against a list of known values.
  EXPECT_EQ(user.gender, "feamle");
}

TEST(RecordJsonTest, WordNetDatabaseReadsAsPlayRecords) {
  GameManagerDataBase built;
  built.words.push_back(std::make_shared<GameManagerSerializedWord>(GameManagerSerializedWord{"Owl", "a bird; nocturnal", "Noun"}));
  const std::string text = engine::ToJsonText(built);
  EXPECT_EQ(text, R"({"words":[{"word":"Owl","defenition":"a bird; nocturnal","partOfSpeech":"Noun"}]})");
  // The built record has three keys and the play record five, so the two missing ones must fall
  // back to their defaults.
  const auto play = Read<WordBaseManagerDataBase>(text);
  ASSERT_EQ(play.words.size(), 1u);
  EXPECT_EQ(play.words[0]->defenition, "a bird; nocturnal");
  EXPECT_FALSE(play.words[0]->wordPassed);
}

// JSON cannot express shared pointers, so a record referenced twice appears twice, each time
// complete.
TEST(RecordJsonTest, SharedRecordsAreWrittenInFullAtEveryPlace) {
  auto word = Word("tea", "a drink");
  auto level = std::make_shared<LevelCollection>();
  level->MaxLetterCount = 5;
  level->AddWordToCollection(word);
  LevelsDataBase pools;
  pools.FirstLevels = {level, level};
  WordBaseManagerDataBase database;
  database.words = {word, word};

  const engine::Json json = engine::ToJson(pools);
  EXPECT_EQ(json["FirstLevels"][0], json["FirstLevels"][1]);
  EXPECT_EQ(json["FirstLevels"][0]["words"][0]["word"], "tea");
  EXPECT_EQ(engine::ToJson(database)["words"][1]["defenition"], "a drink");
  std::vector<std::string> keys;
  for (const auto& item : json.items()) keys.push_back(item.key());
  // Alphabetical order would put FourthLevels second, so this also proves that the keys keep their
  // declared order.
  EXPECT_EQ(keys, (std::vector<std::string>{"FirstLevels", "SecondLevels", "ThirdLevels", "FourthLevels"}));
}

TEST(RecordJsonTest, ProfileRoundTripKeepsChaptersWholeInFieldOrder) {
  User user;
  user.Name = "Player";
  user.Coins = 450;
  // Both volumes are exact in binary, so their text form does not change on the round trip.
  user.MusicVolume = 0.5f;
  user.SoundVolume = 1.0f;
  auto chapter = std::make_shared<Location>();
  chapter->LocationLevelIndex = 2;
  auto level = std::make_shared<LevelCollection>();
  level->MaxLetterCount = 5;
  level->AddWordToCollection(Word("лук", "овощ"));
  level->words[0]->activatedTips = {1};
  chapter->Levels.push_back(level);
  user.ProgressedLocations.push_back(chapter);
  user.tutorialWatched = true;

  const std::string text = engine::ToJsonText(user);
  // Position 0 makes this a prefix check; the later keys are covered by the round trip.
  EXPECT_EQ(text.find(R"({"Name":"Player","LastWordIndex":0,"ActivetedTipIndexes":[],"Coins":450,"MusicVolume":0.5,)"), 0u) << text;
  const User back = Read<User>(text);
  // Comparing the two texts covers every written field at once, including those not set above.
  EXPECT_EQ(engine::ToJsonText(back), text);
  ASSERT_EQ(back.ProgressedLocations.size(), 1u);
  EXPECT_EQ(back.ProgressedLocations[0]->Levels[0]->words[0]->activatedTips, std::vector<std::int32_t>{1});
  EXPECT_EQ(std::u16string(back.ProgressedLocations[0]->Levels[0]->Letters.begin(),
                           back.ProgressedLocations[0]->Levels[0]->Letters.end()),
            u"лук");
}

}  // namespace
}  // namespace data
