// Ordering a pool file easiest first: levels by the mean rank of their words, ties and the
// levels themselves kept, words missing from the list ranked last, and ranks by frequency.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tools/levels/LevelDifficulty.h"

namespace tools {
namespace {

std::shared_ptr<data::LevelCollection> Level(std::vector<std::string> words) {
  auto level = std::make_shared<data::LevelCollection>();
  for (std::string& word : words) {
    auto record = std::make_shared<data::SerializedWord>();
    record->word = std::move(word);
    level->words.push_back(record);
  }
  return level;
}

std::vector<std::string> FirstWords(const std::vector<std::shared_ptr<data::LevelCollection>>& pool) {
  std::vector<std::string> words;
  for (const auto& level : pool) words.push_back(level->words.front()->word);
  return words;
}

TEST(LevelDifficultyTest, SortsEachPoolByTheMeanRankOfItsWords) {
  const LevelDifficulty difficulty({"cat", "dog", "sun", "ant", "owl", "elk"});
  data::LevelsDataBase pools;
  pools.FirstLevels = {Level({"owl", "elk"}), Level({"cat", "dog"}), Level({"sun", "ant"}), Level({"dog", "cat"})};
  pools.FourthLevels = {Level({"yak"}), Level({"ant"})};
  const auto hardest = pools.FirstLevels.front();
  EXPECT_DOUBLE_EQ(difficulty.Of(*pools.FirstLevels[0]), 4.5);
  EXPECT_DOUBLE_EQ(difficulty.Of(*Level({})), 0.0);

  difficulty.Order(pools);
  // cat+dog and dog+cat tie and keep their order; yak is in no list, so it ranks last.
  EXPECT_EQ(FirstWords(pools.FirstLevels), (std::vector<std::string>{"cat", "dog", "sun", "owl"}));
  EXPECT_EQ(pools.FirstLevels.back(), hardest);
  EXPECT_EQ(FirstWords(pools.FourthLevels), (std::vector<std::string>{"ant", "yak"}));
  EXPECT_TRUE(pools.SecondLevels.empty());
}

TEST(LevelDifficultyTest, RanksByFrequencyWithTiesInDatabaseOrder) {
  std::vector<std::shared_ptr<data::SerializedWord>> database;
  for (const char* word : {"лапоть", "дом", "вода", "кот"}) {
    database.push_back(std::make_shared<data::SerializedWord>());
    database.back()->word = word;
  }
  const auto counts = [](const std::string& word) -> std::uint64_t {
    return word == "дом" ? 50 : word == "лапоть" ? 1 : 20;
  };
  EXPECT_EQ(LevelDifficulty::ByFrequency(database, counts),
            (std::vector<std::string>{"дом", "вода", "кот", "лапоть"}));
  EXPECT_EQ(LevelDifficulty::InOrder(database), (std::vector<std::string>{"лапоть", "дом", "вода", "кот"}));
}

}  // namespace
}  // namespace tools
