/*
 * Scores levels against a word-to-rank table fixed at construction and reorders the pools by
 * score. InOrder can supply the constructor's list, and Order calls Of for each level, sorting
 * every pool separately.
 */
#include "tools/levels/LevelDifficulty.h"

#include <algorithm>

namespace tools {

LevelDifficulty::LevelDifficulty(const std::vector<std::string>& easiestFirst) {
  // The size grows only when a word is new, so ranks have no gaps: a, b, a, c gives 0, 1, 2.
  for (const std::string& word : easiestFirst) ranks_.try_emplace(word, ranks_.size());
}

std::vector<std::string> LevelDifficulty::InOrder(const std::vector<std::shared_ptr<data::SerializedWord>>& database) {
  std::vector<std::string> words;
  words.reserve(database.size());
  for (const auto& record : database) {
    if (record) words.push_back(record->word);
  }
  return words;
}

double LevelDifficulty::Of(const data::LevelCollection& level) const {
  if (level.words.empty()) return 0;
  double sum = 0;
  for (const auto& word : level.words) {
    auto found = word ? ranks_.find(word->word) : ranks_.end();
    // With three ranked words, a level holding rank 0 and an unlisted or null word scores (0 + 3)
    // / 2 = 1.5.
    sum += static_cast<double>(found == ranks_.end() ? ranks_.size() : found->second);
  }
  return sum / static_cast<double>(level.words.size());
}

void LevelDifficulty::Order(data::LevelsDataBase& pools) const {
  for (auto* pool : {&pools.FirstLevels, &pools.SecondLevels, &pools.ThirdLevels, &pools.FourthLevels}) {
    std::vector<std::pair<double, std::shared_ptr<data::LevelCollection>>> scored;
    scored.reserve(pool->size());
    // The pointer moves only inside emplace_back, after Of has read the level. A null level scores
    // 0.
    for (auto& level : *pool) scored.emplace_back(level ? Of(*level) : 0.0, std::move(level));
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < scored.size(); ++i) (*pool)[i] = std::move(scored[i].second);
  }
}

}  // namespace tools
