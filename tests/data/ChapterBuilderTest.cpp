/*
 * Checks how level pools are dealt into nine chapters. Each test fills pools with dummy levels,
 * runs Build once, and compares the shared pointers or the level counts chapter by chapter. The
 * pools are read in order, so a level's position in its pool decides which chapter receives it.
 */
#include "data/ChapterBuilder.h"

#include <gtest/gtest.h>

#include <vector>

namespace tools {
namespace {

using LevelList = std::vector<std::shared_ptr<data::LevelCollection>>;

// Zero for maxLetterCount means "same as letters". The letters are all alike because only their
// number matters to these tests.
std::shared_ptr<data::LevelCollection> Ring(int letters, int maxLetterCount = 0) {
  auto level = std::make_shared<data::LevelCollection>();
  level->MaxLetterCount = maxLetterCount == 0 ? letters : maxLetterCount;
  level->Letters.assign(static_cast<std::size_t>(letters), u'a');
  return level;
}

LevelList Rings(int count, int letters) {
  LevelList levels;
  for (int i = 0; i < count; ++i) levels.push_back(Ring(letters));
  return levels;
}

// The pool sizes are nine times the quota of one, three, three and two levels, so nothing runs out
// or is left over.
TEST(ChapterBuilderTest, FullPoolsGiveNineChaptersInQuotaOrderSharingThePoolsLevels) {
  data::LevelsDataBase pools;
  pools.FirstLevels = Rings(9, 5);
  pools.SecondLevels = Rings(27, 6);
  pools.ThirdLevels = Rings(27, 7);
  pools.FourthLevels = Rings(18, 8);
  const data::LocationCollection file = data::ChapterBuilder::Build(pools);
  ASSERT_EQ(file.Locations.size(), 9u);
  for (int c = 0; c < 9; ++c) {
    const auto& chapter = *file.Locations[static_cast<std::size_t>(c)];
    EXPECT_EQ(chapter.LocationLevelIndex, c);
    ASSERT_EQ(chapter.Levels.size(), 9u);
    const auto at = [](const LevelList& pool, int i) { return pool[static_cast<std::size_t>(i)]; };
    // For chapter 2 this expects first-pool index 2, second and third pool indices 6 to 8, and
    // fourth-pool indices 4 and 5.
    const LevelList expected = {at(pools.FirstLevels, c),         at(pools.SecondLevels, 3 * c),
                                at(pools.SecondLevels, 3 * c + 1), at(pools.SecondLevels, 3 * c + 2),
                                at(pools.ThirdLevels, 3 * c),      at(pools.ThirdLevels, 3 * c + 1),
                                at(pools.ThirdLevels, 3 * c + 2),  at(pools.FourthLevels, 2 * c),
                                at(pools.FourthLevels, 2 * c + 1)};
    // The elements are shared pointers, so equality demands the very same level objects, not equal
    // copies.
    EXPECT_EQ(chapter.Levels, expected) << "chapter " << c;
  }
}

TEST(ChapterBuilderTest, OnlyTheRingSizeDecidesAndEachPositionIsDealtOnce) {
  data::LevelsDataBase pools;
  // 45 phase-one levels of which 12 have exactly five letters, spread among rings of 3 and 4.
  std::vector<std::size_t> fivePositions;
  for (int i = 0; i < 45; ++i) {
    // Picks i = 1, 4, 7 and so on up to 34, which makes twelve; from 37 on the same remainder
    // gives a smaller ring.
    const bool five = i % 3 == 1 && fivePositions.size() < 12;
    if (five) fivePositions.push_back(static_cast<std::size_t>(i));
    pools.FirstLevels.push_back(Ring(five ? 5 : 3 + i % 2, 5));
  }
  // Just the first entry has a six-letter ring, so it alone is dealt, to chapter 0.
  pools.SecondLevels = {Ring(6, 99), Ring(5, 6), Ring(7, 6)};  // MaxLetterCount is not looked at
  const data::LocationCollection file = data::ChapterBuilder::Build(pools);
  for (std::size_t c = 0; c < 9; ++c) {
    const auto& levels = file.Locations[c]->Levels;
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels[0], pools.FirstLevels[fivePositions[c]]) << "chapter " << c;
    EXPECT_EQ(levels.size(), c == 0 ? 2u : 1u);
  }
  EXPECT_EQ(file.Locations[0]->Levels[1], pools.SecondLevels[0]);
}

TEST(ChapterBuilderTest, EmptyPoolsStillGiveNineNumberedEmptyChapters) {
  const data::LocationCollection file = data::ChapterBuilder::Build(data::LevelsDataBase{});
  ASSERT_EQ(file.Locations.size(), 9u);
  for (std::size_t c = 0; c < 9; ++c) {
    EXPECT_EQ(file.Locations[c]->LocationLevelIndex, static_cast<int>(c));
    EXPECT_TRUE(file.Locations[c]->Levels.empty());
  }
}

TEST(ChapterBuilderTest, ShortPoolsLeaveLaterChaptersShort) {
  data::LevelsDataBase pools;
  pools.FirstLevels = Rings(4, 5);
  pools.FourthLevels = Rings(5, 8);
  // The null entry must be passed over without using up a place: five real levels still deal as 2,
  // 2 and 1. With one five-letter ring for each of the first four chapters, the sizes become 3, 3,
  // 2 and 1.
  pools.FourthLevels.insert(pools.FourthLevels.begin() + 1, nullptr);
  const data::LocationCollection file = data::ChapterBuilder::Build(pools);
  const std::size_t expectedSizes[9] = {3, 3, 2, 1, 0, 0, 0, 0, 0};
  for (std::size_t c = 0; c < 9; ++c) EXPECT_EQ(file.Locations[c]->Levels.size(), expectedSizes[c]) << "chapter " << c;
}

}  // namespace
}  // namespace tools
