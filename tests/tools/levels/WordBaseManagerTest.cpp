/*
 * Checks how WordBaseManager spreads level generation over frames and how it builds chapters from
 * pool text. GenerateLevels starts a routine that takes one seed per world step and leaves the
 * pool file text when its last phase ends, so the tests count frames exactly.
 * CreateLocationCollection needs no frame: its results can be read right after the call.
 */
#include "tools/levels/WordBaseManager.h"

#include <gtest/gtest.h>

#include "support/WordFixtures.h"
#include "platform/base/Json.h"
#include "platform/core/World.h"

namespace tools {
namespace {

using testing::DisjointTriples;
using testing::Words;

class WordBaseManagerTest : public ::testing::Test {
 protected:
  // Gives the manager its own database object but does not start anything, so the caller decides
  // in which frame the generation begins.
  engine::Ref<WordBaseManager> MakeManager(data::LevelGenerator::WordList words) {
    auto manager = world.CreateObject("WordBaseManager")->AddComponent<WordBaseManager>();
    manager->WordDataBase = std::make_shared<data::WordBaseManagerDataBase>();
    manager->WordDataBase->words = std::move(words);
    return manager;
  }

  engine::World world;
};

TEST_F(WordBaseManagerTest, TakesOneSeedPerFrameAndWritesThePoolFileWhenDone) {
  auto manager = MakeManager(Words({"tea", "eat", "ate", "ten", "net", "ant"}));
  manager->GenerateLevels();
  EXPECT_TRUE(manager->GenerationRunning());
  EXPECT_EQ(manager->CurrentWordInBase, 0);  // the first seed waits for the next frame

  world.Step();
  EXPECT_EQ(manager->CurrentWordInBase, 1);
  // The first seed's level is made after Update has copied the count, so FirstLevelsCount trails
  // by one frame: 0 after the first step, 1 after the second.
  EXPECT_EQ(manager->FirstLevelsCount, 0);  // counts are copied in Update, before routines resume
  world.Step();
  EXPECT_EQ(manager->CurrentWordInBase, 2);
  EXPECT_EQ(manager->FirstLevelsCount, 1);
  world.StepFrames(3);
  EXPECT_EQ(manager->CurrentWordInBase, 5);
  EXPECT_TRUE(manager->GenerationRunning());
  EXPECT_FALSE(manager->PoolFileText());

  world.Step();  // the sixth and last seed; the empty later phases end in the same frame
  EXPECT_FALSE(manager->GenerationRunning());
  // The position goes back to 0 at the end, so it cannot tell a finished run from one that has not
  // begun; GenerationRunning and PoolFileText do.
  EXPECT_EQ(manager->CurrentWordInBase, 0);
  ASSERT_TRUE(manager->PoolFileText());
  const auto pools = engine::FromJson<data::LevelsDataBase>(*manager->PoolFileText());
  ASSERT_TRUE(pools.ok());
  EXPECT_EQ(pools.value().FirstLevels.size(), 2u);
  // One more frame is needed before Update copies the final count of 2.
  world.Step();
  EXPECT_EQ(manager->FirstLevelsCount, 2);
}

TEST_F(WordBaseManagerTest, APhaseThatReachesFortyFiveEndsOnThatFrame) {
  // Sixty groups leave seeds over when the phase reaches 45 levels. Each seed gives one level
  // here, so frame 44 is still short of the limit and frame 45 reaches it, with the later phases
  // ending in that same frame.
  auto manager = MakeManager(DisjointTriples(60));
  manager->GenerateLevels();
  world.StepFrames(44);
  EXPECT_TRUE(manager->GenerationRunning());
  EXPECT_EQ(manager->CurrentWordInBase, 44);
  world.Step();
  EXPECT_FALSE(manager->GenerationRunning());
  EXPECT_EQ(manager->Generator().PhaseSummaries()[0].seedsTaken, 45);
  EXPECT_EQ(manager->Generator().Levels(0).size(), 45u);
}

TEST_F(WordBaseManagerTest, WithoutADatabaseNothingRunsAndARestartReplacesTheRunningRoutine) {
  auto idle = world.CreateObject("Idle")->AddComponent<WordBaseManager>();
  // Without a WordDataBase the call returns with no routine started, so the frames that follow
  // produce no file.
  idle->GenerateLevels();
  EXPECT_FALSE(idle->GenerationRunning());
  world.StepFrames(2);
  EXPECT_FALSE(idle->PoolFileText());

  auto manager = MakeManager(DisjointTriples(5));
  manager->GenerateLevels();
  world.StepFrames(3);
  manager->GenerateLevels();  // starts over: the used words are forgotten, the lists kept
  EXPECT_EQ(manager->CurrentWordInBase, 0);
  // Five triples are 15 words, and a word already used in a level still costs its frame, so the
  // restarted run needs all 15 frames.
  world.StepFrames(15);
  EXPECT_FALSE(manager->GenerationRunning());
  // Three levels from the first run, then five fresh ones: the new run's words are unused again.
  EXPECT_EQ(manager->Generator().Levels(0).size(), 8u);
}

TEST_F(WordBaseManagerTest, ChapterBuildNeedsAParsablePoolText) {
  auto manager = world.CreateObject("WordBaseManager")->AddComponent<WordBaseManager>();
  manager->CreateLocationCollection();
  EXPECT_FALSE(manager->LevelsDataBase());
  EXPECT_FALSE(manager->LocationCollectionText());

  // Only FirstLevels is given; the other pools may be absent. One level is enough for all nine
  // locations to be created, with that level in the first.
  manager->ItemsForLocationCollection = R"({"FirstLevels":[{"MaxLetterCount":5,"Letters":["a","b","c","d","e"]}]})";
  manager->CreateLocationCollection();
  ASSERT_TRUE(manager->LevelsDataBase());
  ASSERT_TRUE(manager->BuiltLocationCollection());
  EXPECT_EQ(manager->BuiltLocationCollection()->Locations.size(), 9u);
  EXPECT_EQ(manager->BuiltLocationCollection()->Locations[0]->Levels.size(), 1u);

  // The value is missing on the third line of this text, which is the line the error has to name.
  manager->ItemsForLocationCollection = "{\n\"FirstLevels\": [\n  {\"MaxLetterCount\": }\n]}";
  manager->CreateLocationCollection();
  ASSERT_TRUE(manager->LastBuildError());
  EXPECT_EQ(manager->LastBuildError()->line, 3);
  ASSERT_TRUE(manager->LevelsDataBase());  // the earlier parse stays
  EXPECT_EQ(manager->LevelsDataBase()->FirstLevels.size(), 1u);
}

}  // namespace
}  // namespace tools
