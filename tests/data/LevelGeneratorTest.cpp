#include "data/LevelGenerator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/WordFixtures.h"

namespace tools {
namespace {

using ::testing::ElementsAre;
using testing::DisjointTriples;
using testing::Word;
using testing::Words;
using testing::WordsOf;

// Runs a whole generation, one seed per call, as the owning routine does one per frame.
int RunToEnd(data::LevelGenerator& generator, const data::LevelGenerator::WordList& input) {
  generator.StartRun(input);
  int seeds = 0;
  while (generator.HasNextSeed()) {
    generator.TakeSeed();
    ++seeds;
  }
  return seeds;
}

std::u16string LettersOf(const data::LevelCollection& level) { return {level.Letters.begin(), level.Letters.end()}; }

TEST(LevelGeneratorTest, ThreeLetterInputMakesOnlySmallPhaseOneLevelsAndUsedSeedsStillGrowLevels) {
  data::LevelGenerator generator;
  const int seeds = RunToEnd(generator, Words({"tea", "eat", "ate", "ten", "net", "ant"}));
  EXPECT_EQ(seeds, 6);

  const auto& first = generator.Levels(0);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_THAT(WordsOf(first[0]->words), ElementsAre("tea", "eat", "ate"));
  EXPECT_EQ(LettersOf(*first[0]), u"tea");  // three letters on a ring of five
  // The second seed (eat) is already used; its level grows from the first unused fill word.
  EXPECT_THAT(WordsOf(first[1]->words), ElementsAre("ten", "net", "ant"));
  EXPECT_EQ(LettersOf(*first[1]), u"tena");
  for (int phase = 1; phase < data::LevelGenerator::kPhaseCount; ++phase) EXPECT_TRUE(generator.Levels(phase).empty());

  ASSERT_EQ(generator.PhaseSummaries().size(), 4u);
  EXPECT_EQ(generator.PhaseSummaries()[0].seedsTaken, 6);
  EXPECT_EQ(generator.PhaseSummaries()[0].levelsMade, 2);
  EXPECT_EQ(generator.PhaseSummaries()[3].seedsTaken, 0);
  EXPECT_FALSE(generator.Running());
}

TEST(LevelGeneratorTest, PoolsByLengthDropLongCardTextsAndOddLengths) {
  data::LevelGenerator generator;
  const std::string hundred(100, 'x');
  generator.StartRun({Word("cat", hundred), Word("dog", hundred + "x"), Word("owl", "short;" + hundred + "x"),
                      Word("ox"), Word("elephants"), Word("кот", std::string(50, 'x')), nullptr, Word("stare")});
  EXPECT_THAT(WordsOf(generator.Pool(3)), ElementsAre("cat", "owl", "кот"));
  EXPECT_THAT(WordsOf(generator.Pool(5)), ElementsAre("stare"));
  EXPECT_TRUE(generator.Pool(2).empty());
  EXPECT_TRUE(generator.Pool(9).empty());
  EXPECT_EQ(generator.PoolSize(3), 3u);
  EXPECT_EQ(generator.PoolSize(2), 0u);
}

TEST(LevelGeneratorTest, PhaseStopsAtExactlyFortyFiveLevelsAndASecondRunAppends) {
  data::LevelGenerator generator;
  generator.StartRun(DisjointTriples(60));
  while (generator.HasNextSeed() && generator.CurrentPhase() == 0) generator.TakeSeed();
  // Seed k (used or not) grows the level of group k-1, so 45 seeds make 45 levels.
  EXPECT_EQ(generator.Levels(0).size(), 45u);
  EXPECT_EQ(generator.PhaseSummaries()[0].seedsTaken, 45);
  while (generator.HasNextSeed()) generator.TakeSeed();

  // The list is kept; with 45 already there, the next run's phase 1 never hits exactly 45 again.
  const int seeds = RunToEnd(generator, DisjointTriples(10, 100));
  EXPECT_EQ(seeds, 30);
  EXPECT_EQ(generator.Levels(0).size(), 55u);
  EXPECT_EQ(generator.PhaseSummaries()[0].levelsMade, 10);
}

TEST(LevelGeneratorTest, DuplicateWordStringJoinsOnceAndTheSecondRecordIsNeverOffered) {
  data::LevelGenerator generator;
  auto first = Word("tea", "a hot drink");
  auto second = Word("tea", "leaves of a shrub");
  RunToEnd(generator, {first, second, Word("eat"), Word("ate"), Word("tae")});
  ASSERT_EQ(generator.Levels(0).size(), 1u);
  const auto& words = generator.Levels(0)[0]->words;
  EXPECT_THAT(WordsOf(words), ElementsAre("tea", "eat", "ate"));
  EXPECT_EQ(words[0], first);
}

TEST(LevelGeneratorTest, LaterPhasesSeedFromTheirPoolAndFillLongestFirst) {
  data::LevelGenerator generator;
  RunToEnd(generator, Words({"rate", "tears", "stare", "master", "smartest", "steam"}));
  EXPECT_TRUE(generator.Levels(0).empty());  // no three-letter seeds
  ASSERT_EQ(generator.Levels(1).size(), 1u);
  const auto& level = *generator.Levels(1)[0];
  EXPECT_EQ(level.MaxLetterCount, 6);
  // Seed tears, then the six-letter pool (master) before the five-letter one (stare).
  EXPECT_THAT(WordsOf(level.words), ElementsAre("tears", "master", "stare"));
  EXPECT_EQ(LettersOf(level), u"tearsm");
  for (const auto& kept : generator.Levels(1)) EXPECT_LE(kept->Letters.size(), 6u);
}

TEST(LevelGeneratorTest, PoolFileSharesTheGeneratedLevels) {
  data::LevelGenerator generator;
  RunToEnd(generator, Words({"tea", "eat", "ate"}));
  const data::LevelsDataBase pools = generator.PoolFile();
  ASSERT_EQ(pools.FirstLevels.size(), 1u);
  EXPECT_EQ(pools.FirstLevels[0], generator.Levels(0)[0]);
  EXPECT_TRUE(pools.FourthLevels.empty());
}

TEST(LevelGeneratorTest, AWordTheJoinTestRefusesStaysUnusedForALaterLevel) {
  data::LevelGenerator generator;
  // Stands in for the content tools' stem check: "eat" may not sit next to "tea".
  generator.SetJoinTest([](const data::LevelGenerator::JoinOffer& offer) {
    return !(offer.word.word == "eat" && offer.level.HasSameWord("tea"));
  });
  RunToEnd(generator, Words({"tea", "eat", "ate", "ten", "net", "ant"}));
  const auto& first = generator.Levels(0);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_THAT(WordsOf(first[0]->words), ElementsAre("tea", "ate", "ten"));
  EXPECT_THAT(WordsOf(first[1]->words), ElementsAre("eat", "net", "ant"));
}

}  // namespace
}  // namespace tools
