#pragma once
// Orders a level pool file easiest first, so the chapter builder, which deals each pool from its
// start, gives the first chapter the easiest levels and each later one harder levels. A level's
// difficulty is the mean rank of its words in a list of words easiest first: the English word
// database as the curation orders it (commonest and plainest first), or the Russian one ranked
// by how often its words turn up in a corpus. Levels of equal difficulty keep their order; a
// word missing from the list counts as the hardest.

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <unordered_map>
#include <vector>

#include "data/LevelsDataBase.h"
#include "data/SerializedWord.h"

namespace tools {

class LevelDifficulty {
 public:
  // Ranks of the words of easiestFirst (a word listed twice keeps its first rank).
  explicit LevelDifficulty(const std::vector<std::string>& easiestFirst);

  // The words of database in its order.
  static std::vector<std::string> InOrder(const std::vector<std::shared_ptr<data::SerializedWord>>& database);
  // The words of database, most frequent first by frequency (a function of the word), ties in
  // database order.
  template <class Frequency>
  static std::vector<std::string> ByFrequency(const std::vector<std::shared_ptr<data::SerializedWord>>& database,
                                              Frequency frequency) {
    std::vector<std::pair<std::uint64_t, std::string>> ranked;
    for (std::string& word : InOrder(database)) {
      const std::uint64_t count = frequency(word);
      ranked.emplace_back(count, std::move(word));
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> words;
    for (auto& entry : ranked) words.push_back(std::move(entry.second));
    return words;
  }

  // Mean position of the level's words (0 for a level without words).
  double Of(const data::LevelCollection& level) const;
  // Sorts every pool of pools easiest first, stably.
  void Order(data::LevelsDataBase& pools) const;

 private:
  std::unordered_map<std::string, std::size_t> ranks_;
};

}  // namespace tools
