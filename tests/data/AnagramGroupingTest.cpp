/*
 * Pins down the two steps of anagram grouping: CheckWord compares letter counts between two words,
 * and PopulateCollections seeds levels from the word list and gathers partners for each seed
 * through to a finished group. Input order matters, since seeds are taken in turn.
 */
#include "data/AnagramGrouping.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/WordFixtures.h"

namespace tools {
namespace {

using ::testing::ElementsAre;
using testing::Words;
using testing::WordsOf;

TEST(AnagramGroupingTest, CheckWordComparesCountsOfTheFirstWordsLetters) {
  struct Case {
    const char* word1;
    const char* word2;
    bool result;
  };
  // Counts must be equal, not merely sufficient: aab has one b and aabb two, so that pair fails.
  // The c of abc is ignored because ab has none.
  const Case cases[] = {
      {"ab", "abc", true},  {"abc", "ab", false}, {"aab", "abb", false}, {"listen", "silent", true},
      {"aab", "aabb", false}, {"", "abc", true},  {"кот", "ток", true},   {"кот", "котт", false},
      {"Ab", "ab", false},
  };
  for (const Case& c : cases) EXPECT_EQ(data::CheckWord(c.word1, c.word2), c.result) << c.word1 << " / " << c.word2;
}

TEST(AnagramGroupingTest, GroupsByUnusedSeedsAndLetsUsedWordsJoinAsPartners) {
  std::vector<std::shared_ptr<data::LevelCollection>> collection;
  data::PopulateCollections(collection, Words({"abc", "ab", "ba", "tea", "eat", "ate", "cat"}));
  ASSERT_EQ(collection.size(), 2u);
  // abc alone is dropped, yet joins ab's level: only the seed is checked against the used words.
  EXPECT_THAT(WordsOf(collection[0]->words), ElementsAre("ab", "abc", "ba"));
  EXPECT_THAT(WordsOf(collection[1]->words), ElementsAre("tea", "eat", "ate"));
  // Grouping fills words alone; the ring fields keep their defaults.
  EXPECT_TRUE(collection[1]->Letters.empty());
  EXPECT_EQ(collection[1]->MaxLetterCount, 0);
}

}  // namespace
}  // namespace tools
