// The game controller's copy of level generation: the same levels, on the same frames, as the
// level tool's run over the nouns followed by the adjectives; and its letter-count helpers.
#include <gtest/gtest.h>

#include "GameTestScene.h"
#include "MainGameManagerProbe.h"
#include "platform/base/Json.h"
#include "tools/levels/WordBaseManager.h"

namespace {

using Records = std::vector<std::shared_ptr<data::SerializedWord>>;

// Makes fresh records and replaces the definition that testdata::Word filled in with the one
// given.
Records Entries(const std::vector<std::pair<std::string, std::string>>& entries) {
  Records records;
  for (const auto& [word, definition] : entries) {
    auto record = testdata::Word(word);
    record->defenition = definition;
    records.push_back(record);
  }
  return records;
}

// The list is copied or moved in, but the records behind it are shared. Passing kNouns hands the
// game the same word objects that the tool holds, so a generator that changed a record would
// change it for both.
std::shared_ptr<MainGameManager::DataBase> DataBaseOf(Records words) {
  auto base = std::make_shared<MainGameManager::DataBase>();
  base->words = std::move(words);
  return base;
}

std::vector<std::string> WordsOf(const Records& records) {
  std::vector<std::string> words;
  for (const auto& record : records) words.push_back(record->word);
  return words;
}

// Words for all four rings; "net" comes twice with different definitions, so the order of the
// two databases shows in the levels, and one adjective's card text is too long to be taken.
const Records kNouns = Entries({{"tea", "a drink"}, {"ten", "a number"}, {"net", "a mesh"}, {"art", "a skill"},
                                {"stone", "a rock"}, {"notes", "short letters"}, {"honest", "x"},
                                {"listen", "x"}, {"enlists", "x"}, {"staring", "x"}, {"gratins", "x"},
                                {"ratings", "x"}, {"triangle", "x"}, {"integral", "x"}});
// "tinsel" carries the 101-character definition; it is the adjective missing from the six-letter
// pool expected below.
const Records kAdjectives =
    Entries({{"net", "after deductions"}, {"eat", "x"}, {"ate", "x"}, {"ant", "x"}, {"tan", "x"},
             {"rat", "x"}, {"tar", "x"}, {"tones", "x"}, {"onset", "x"}, {"ideal", "x"}, {"silent", "x"},
             {"tinsel", std::string(101, 'd')}, {"enlist", "x"}, {"inlets", "x"}, {"stinger", "x"},
             {"resting", "x"}, {"altering", "x"}});

// Both generators live in one world, so a single Step() advances both and their state can be
// compared after each frame.
TEST(GenerationTest, NounsThenAdjectivesGiveTheToolsLevelsOnTheSameFrames) {
  GameTestScene scene;
  scene.Start();
  auto tool = scene.world.CreateObject("WordBaseManager")->AddComponent<tools::WordBaseManager>();
  tool->WordDataBase = std::make_shared<data::WordBaseManagerDataBase>();
  // The tool has one word list, so the nouns go in first and the adjectives behind them, matching
  // the order in which the game gets its two databases.
  tool->WordDataBase->words = kNouns;
  tool->WordDataBase->words.insert(tool->WordDataBase->words.end(), kAdjectives.begin(), kAdjectives.end());

  scene.game->SetWordDataBases(DataBaseOf(kNouns), DataBaseOf(kAdjectives));
  // Both runs start before the next Step(), otherwise one would be a seed ahead of the other in
  // every comparison.
  scene.game->GenerateLevels();
  tool->GenerateLevels();
  ASSERT_TRUE(scene.game->GenerationRunning());
  EXPECT_EQ(scene.game->CurrentWordInBase(), 0);  // the first seed waits for the next frame
  for (int length = 3; length <= 8; ++length) {
    EXPECT_EQ(WordsOf(MainGameManagerProbe::LengthPool(*scene.game, length)),
              WordsOf(tool->Generator().Pool(length)))
        << length;
  }
  // Spelled out in full, because comparing the two pools alone would also pass if both were wrong
  // in the same way. The two nouns come first, then the three adjectives.
  EXPECT_EQ(WordsOf(MainGameManagerProbe::LengthPool(*scene.game, 6)),
            (std::vector<std::string>{"honest", "listen", "silent", "enlist", "inlets"}));

  int frames = 0;
  // The limit of 100 frames ends the loop if a run never finishes.
  while (tool->GenerationRunning() && frames < 100) {
    scene.world.Step();
    ++frames;
    SCOPED_TRACE(frames);
    // Stops the test at once: when one run ends before the other, comparing later frames means
    // nothing.
    ASSERT_EQ(scene.game->GenerationRunning(), tool->GenerationRunning());
    EXPECT_EQ(scene.game->CurrentWordInBase(), tool->CurrentWordInBase);
    EXPECT_EQ(scene.game->FirstLevelsCount(), tool->FirstLevelsCount);
    EXPECT_EQ(scene.game->SecondLevelsCount(), tool->SecondLevelsCount);
    EXPECT_EQ(scene.game->ThirdLevelsCount(), tool->ThirdLevelsCount);
    EXPECT_EQ(scene.game->FourthLevelsCount(), tool->FourthLevelsCount);
    // Comparing the JSON text covers the working levels with their words and their order, not just
    // the counts.
    EXPECT_EQ(engine::ToJsonText(MainGameManagerProbe::WorkingLevels(*scene.game)),
              engine::ToJsonText(tool->Generator().PoolFile()));
  }
  int seeds = 0;
  // Adds up the seeds of all phases; the sum must equal the frames stepped, so no frame took two
  // seeds or none.
  for (const auto& phase : tool->Generator().PhaseSummaries()) seeds += phase.seedsTaken;
  EXPECT_EQ(frames, seeds) << "one seed per frame";

  ASSERT_TRUE(scene.game->PoolFileText());
  EXPECT_EQ(scene.game->PoolFileText(), tool->PoolFileText());
  scene.world.Step();  // the mirrors catch up with the last seed in the next frame
  // Equal counts would also hold if both sides had made nothing, so each ring size must have
  // produced at least one level.
  for (const std::int32_t count : {scene.game->FirstLevelsCount(), scene.game->SecondLevelsCount(),
                                   scene.game->ThirdLevelsCount(), scene.game->FourthLevelsCount()}) {
    EXPECT_GT(count, 0) << "every ring size gets levels from these words";
  }
  EXPECT_EQ(scene.game->FirstLevelsCount(), tool->FirstLevelsCount);
  EXPECT_EQ(scene.game->FourthLevelsCount(), tool->FourthLevelsCount);
}

TEST(GenerationTest, RunsOnWhateverDatabasesItHas) {
  GameTestScene scene;
  scene.Start();
  // No databases have been set yet, so the run is over at once and the frames that follow produce
  // no pool file.
  scene.game->GenerateLevels();
  EXPECT_FALSE(scene.game->GenerationRunning());
  scene.world.StepFrames(2);
  EXPECT_FALSE(scene.game->PoolFileText());

  // A missing noun database is passed as null and the adjectives are used alone. The three words
  // are anagrams of each other, so they end up in one level.
  scene.game->SetWordDataBases(nullptr, DataBaseOf(Entries({{"tea", "x"}, {"eat", "x"}, {"ate", "x"}})));
  scene.game->GenerateLevels();
  scene.world.StepFrames(3);
  EXPECT_FALSE(scene.game->GenerationRunning());
  ASSERT_TRUE(scene.game->PoolFileText());
  // One more frame, since the level count is mirrored a frame after the last seed.
  scene.world.Step();
  EXPECT_EQ(scene.game->FirstLevelsCount(), 1);
}

TEST(GenerationTest, CheckWordCountsEachLetterOfTheFirstWord) {
  struct Case {
    const char* word1;
    const char* word2;
    bool passes;
  };
  // Each letter of the first word must occur in the second at least as often. "ab" fits into
  // "abc", but "abc" lacks its c in "ab", and "aab" needs two a's where "abb" has one.
  const Case cases[] = {{"ab", "abc", true}, {"abc", "ab", false}, {"aab", "abb", false}, {"tea", "ate", true}};
  for (const Case& c : cases) EXPECT_EQ(MainGameManager::CheckWord(c.word1, c.word2), c.passes) << c.word1 << " " << c.word2;

  std::vector<std::shared_ptr<data::LevelCollection>> collection;
  // "ab" and "ba" can be spelled from each other and share a level; "c" fits neither and gets no
  // level of its own.
  MainGameManager::PopulateCollections(collection, Entries({{"ab", "x"}, {"ba", "x"}, {"c", "x"}}));
  ASSERT_EQ(collection.size(), 1u);
  EXPECT_EQ(WordsOf(collection[0]->words), (std::vector<std::string>{"ab", "ba"}));
}

}  // namespace
