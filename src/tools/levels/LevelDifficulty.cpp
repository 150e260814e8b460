#include "tools/levels/LevelDifficulty.h"

#include <algorithm>

namespace tools {

LevelDifficulty::LevelDifficulty(const std::vector<std::shared_ptr<data::SerializedWord>>& database) {
  for (const auto& record : database) {
    if (record) positions_.try_emplace(record->word, positions_.size());
  }
}

double LevelDifficulty::Of(const data::LevelCollection& level) const {
  if (level.words.empty()) return 0;
  double sum = 0;
  for (const auto& word : level.words) {
    auto found = word ? positions_.find(word->word) : positions_.end();
    sum += static_cast<double>(found == positions_.end() ? positions_.size() : found->second);
  }
  return sum / static_cast<double>(level.words.size());
}

void LevelDifficulty::Order(data::LevelsDataBase& pools) const {
  for (auto* pool : {&pools.FirstLevels, &pools.SecondLevels, &pools.ThirdLevels, &pools.FourthLevels}) {
    std::vector<std::pair<double, std::shared_ptr<data::LevelCollection>>> scored;
    scored.reserve(pool->size());
    for (auto& level : *pool) scored.emplace_back(level ? Of(*level) : 0.0, std::move(level));
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < scored.size(); ++i) (*pool)[i] = std::move(scored[i].second);
  }
}

}  // namespace tools
