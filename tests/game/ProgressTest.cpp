// The player's progress: saving the profile, merging stored chapters into the loaded ones, and
// recording a found word or bought hints against the right word record.
#include <gtest/gtest.h>

#include "GameTestScene.h"
#include "MainGameManagerProbe.h"
#include "data/LocationCollection.h"
#include "platform/base/Json.h"

namespace {

// Checks how progress moves between the profile, the loaded chapters and the store. Select sets
// the chapter, level and card that UpdateProgress works from; that call changes the matching word
// record, registers the chapter in the profile and saves it. FetchProgress goes the other way and
// puts the profile's chapter objects into the loaded collection. Chapters, levels and words are
// shared objects, so many checks compare identity rather than content.
class ProgressTest : public testing::Test {
 protected:
  void SetUp() override {
    EXPECT_TRUE(scene.store->Set("Player", R"({"Coins":100,"gender":"male","age":"belowEighteen"})"));
    scene.Start();
  }

  // Loads a chapter file of `count` chapters (indexes 0..count-1) into a LevelManager.
  std::shared_ptr<data::LocationCollection> LoadChapters(int count) {
    auto collection = std::make_shared<data::LocationCollection>();
    for (int i = 0; i < count; ++i) collection->Locations.push_back(testdata::Chapter(i, 3));
    // The chapters go through JSON text, so the manager builds its own objects. None of them can
    // be the same object as one made in a test.
    std::string text = engine::ToJsonText(*collection);
    levels = scene.world.CreateObject("LevelManager")->AddComponent<LevelManager>();
    levels->LocationCollections = LevelManager::TextAsset{"chapters.json", text};
    // The text must be set before this step, in which the manager reads it; its collection is
    // asked for only afterwards.
    scene.world.Step();
    return levels->CurrentLocationCollections();
  }

  // Plays `level` of `chapter` with `answer` on the current card.
  void Select(const std::shared_ptr<data::Location>& chapter, std::size_t level, const std::string& answer) {
    scene.game->CurrentSelectedLocation = chapter;
    scene.game->CurrentSelectedLevel = chapter->Levels[level];
    scene.card->OriginalWord = answer;
    scene.circle->SetCurrentWordItem(scene.card);
  }

  GameTestScene scene;
  engine::Ref<LevelManager> levels;
};

TEST_F(ProgressTest, FetchPutsTheStoredChapterObjectInPlace) {
  auto loaded = LoadChapters(5);
  auto stored = testdata::Chapter(2, 3);
  scene.game->Player()->ProgressedLocations = {stored};
  // The debug line collects text call after call, so it is emptied to leave only what the fetch
  // writes.
  scene.game->DebugLine()->SetText("");

  MainGameManagerProbe::FetchProgress(*scene.game);

  // Compares pointers: a copy with equal content would fail. Because the object itself is put in,
  // words marked later in the loaded chapter are also marked in the profile.
  EXPECT_EQ(loaded->Locations[2], stored);
  EXPECT_NE(loaded->Locations[1], stored);
  // Each message ends in three underscores, so this is two messages: one on entry and one after
  // the merge.
  EXPECT_EQ(scene.game->DebugLine()->GetText(), "Fetching progress___Fetched___");
}

TEST_F(ProgressTest, FetchLetsTheLaterOfTwoStoredChaptersWin) {
  auto loaded = LoadChapters(5);
  auto first = testdata::Chapter(2, 1);
  auto second = testdata::Chapter(2, 2);
  // Both have index 2, so the order in this list decides which one ends up in the collection.
  scene.game->Player()->ProgressedLocations = {first, second};
  MainGameManagerProbe::FetchProgress(*scene.game);
  EXPECT_EQ(loaded->Locations[2], second);
}

TEST_F(ProgressTest, FetchWithoutChaptersOrProgressOnlyWritesItsFirstLine) {
  scene.game->Player()->ProgressedLocations = {testdata::Chapter(0, 1)};
  scene.game->DebugLine()->SetText("");
  MainGameManagerProbe::FetchProgress(*scene.game);  // no chapter file loaded
  EXPECT_EQ(scene.game->DebugLine()->GetText(), "Fetching progress___");

  auto loaded = LoadChapters(2);
  auto original = loaded->Locations[0];
  // With chapters loaded but nothing in the profile, the loaded objects must stay where they are.
  scene.game->Player()->ProgressedLocations.clear();
  MainGameManagerProbe::FetchProgress(*scene.game);
  EXPECT_EQ(loaded->Locations[0], original);
}

TEST_F(ProgressTest, FirstFoundWordRegistersTheChapterOnceAndStoresItWhole) {
  auto chapter = testdata::Chapter(4, 3);
  Select(chapter, 1, "ACT4_1");

  scene.game->UpdateProgress(true, std::nullopt);

  EXPECT_TRUE(chapter->Levels[1]->words[1]->wordPassed);
  ASSERT_EQ(scene.game->Player()->ProgressedLocations.size(), 1u);
  // The profile holds the same chapter object, not a copy, so the word marked a few lines down
  // needs no second registration to be saved.
  EXPECT_EQ(scene.game->Player()->ProgressedLocations[0], chapter);
  const std::string stored = scene.StoredPlayer().value_or("");
  EXPECT_NE(stored.find("\"LocationLevelIndex\":4"), std::string::npos);
  // This word belongs to level 2, while the answer was given in level 1.
  EXPECT_NE(stored.find("tac4_2"), std::string::npos) << "every level of the chapter is stored";

  scene.card->OriginalWord = "cat4_1";
  scene.game->UpdateProgress(true, std::nullopt);
  EXPECT_TRUE(chapter->Levels[1]->words[0]->wordPassed);
  EXPECT_EQ(scene.game->Player()->ProgressedLocations.size(), 1u) << "a chapter is registered once";
}

TEST_F(ProgressTest, HintPositionsAreRecordedWithoutMarkingTheWord) {
  auto chapter = testdata::Chapter(0, 1);
  Select(chapter, 0, "tac0_0");
  // False leaves the word unfound; the positions alone are enough to register the chapter and save
  // it.
  scene.game->UpdateProgress(false, std::vector<std::int32_t>{0, 2});

  const auto& record = chapter->Levels[0]->words[2];
  EXPECT_FALSE(record->wordPassed);
  EXPECT_EQ(record->activatedTips, (std::vector<std::int32_t>{0, 2}));
  EXPECT_EQ(scene.game->Player()->ProgressedLocations.size(), 1u);
  EXPECT_NE(scene.StoredPlayer().value_or("").find("\"activatedTips\":[0,2]"), std::string::npos);
}

TEST_F(ProgressTest, NothingChangesWithoutASelectedLevelOrMatchingWord) {
  const auto before = scene.StoredPlayer();
  // Select has not run yet, so there is no level to look in, and the call must leave both profile
  // and store alone.
  scene.game->UpdateProgress(true, std::nullopt);
  EXPECT_EQ(scene.StoredPlayer(), before);
  EXPECT_TRUE(scene.game->Player()->ProgressedLocations.empty());

  auto chapter = testdata::Chapter(1, 1);
  Select(chapter, 0, "nothing-like-it");
  engine::LogCapture log;
  // A level is selected but no record matches the card's word. The chapter is not registered,
  // nothing is saved and one line is logged.
  scene.game->UpdateProgress(true, std::nullopt);
  EXPECT_EQ(scene.StoredPlayer(), before);
  EXPECT_TRUE(scene.game->Player()->ProgressedLocations.empty());
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(ProgressTest, DuplicateWordsMarkTheLaterRecordAndIndexTheEarlier) {
  auto chapter = std::make_shared<data::Location>();
  // Records 1 and 3 are the same word apart from case, which lets the two searches give different
  // answers.
  chapter->Levels.push_back(testdata::Level({"tea", "Cat", "eat", "cat"}));
  Select(chapter, 0, "cat");
  scene.card->AssociatedWordBarController->AssociatedSerializedWord = chapter->Levels[0]->words[3];

  scene.game->UpdateProgress(true, std::nullopt);

  EXPECT_FALSE(chapter->Levels[0]->words[1]->wordPassed);
  EXPECT_TRUE(chapter->Levels[0]->words[3]->wordPassed);
  // The bar points at record 3, but the index is that of the first equal word, ignoring case:
  // "Cat" at 1. The index is therefore not always that of the record just marked.
  EXPECT_EQ(MainGameManagerProbe::GetWordIndex(*scene.game), 1);
}

TEST_F(ProgressTest, IndexesAreZeroForEveryMissingPiece) {
  EXPECT_EQ(MainGameManagerProbe::GetWordIndex(*scene.game), 0);
  EXPECT_EQ(MainGameManagerProbe::GetLevelIndex(*scene.game), 0);

  auto chapter = testdata::Chapter(0, 4);
  Select(chapter, 2, "cat0_2");
  EXPECT_EQ(MainGameManagerProbe::GetLevelIndex(*scene.game), 2);
  EXPECT_EQ(MainGameManagerProbe::GetWordIndex(*scene.game), 0) << "no word bar record yet";

  scene.game->CurrentSelectedLevel = testdata::Level({"cat0_2"});  // equal words, another object
  // Levels are found by identity, so an equal level gives no match. Zero stands for "not found" as
  // well as for the first level, and callers cannot tell the two apart.
  EXPECT_EQ(MainGameManagerProbe::GetLevelIndex(*scene.game), 0);
}

TEST_F(ProgressTest, SaveWithoutProfileKeepsTheStoredText) {
  const auto before = scene.StoredPlayer();
  // Without a profile, saving must return before it writes, or the stored progress would be
  // replaced.
  MainGameManagerProbe::Profile(*scene.game).Player.reset();
  scene.game->SavePlayerProgress();
  EXPECT_EQ(scene.StoredPlayer(), before);
}

TEST(CoinsTest, StayWithinNoneAndTheMaximumOnLoadAndOnEveryChange) {
  // 2147483645 + 3 is one more than a 32-bit integer can hold and must stop at MaxCoins; 10 - 30
  // stops at 0. The LL suffixes give the tuples one type, which the braced list needs.
  for (const auto& [stored, delta, expected] :
       {std::tuple{2147483645LL, 3LL, MainGameManager::MaxCoins}, std::tuple{-1000LL, 0LL, 0},
        std::tuple{10LL, -30LL, 0}, std::tuple{100LL, 5LL, 105}}) {
    GameTestScene scene;
    ASSERT_TRUE(scene.store->Set("Player", R"({"Coins":)" + std::to_string(stored) + R"(,"gender":"male","age":"belowEighteen"})"));
    scene.Start();
    scene.game->AddCoins(delta);
    EXPECT_EQ(scene.game->Player()->Coins, expected) << stored << " + " << delta;
  }
}

}  // namespace
