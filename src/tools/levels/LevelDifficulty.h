#pragma once
// Orders a level pool file easiest first, so the chapter builder, which deals each pool from its
// start, gives the first chapter the easiest levels and each later one harder levels. A level's
// difficulty is the mean position of its words in the word database it was grown from, which
// the curation orders commonest and plainest first. Levels of equal difficulty keep their order;
// a word missing from the database counts as the hardest.

#include <string>
#include <unordered_map>
#include <vector>

#include "data/LevelsDataBase.h"
#include "data/SerializedWord.h"

namespace tools {

class LevelDifficulty {
 public:
  // Positions of the words of database, in order (a word listed twice keeps its first position).
  explicit LevelDifficulty(const std::vector<std::shared_ptr<data::SerializedWord>>& database);

  // Mean position of the level's words (0 for a level without words).
  double Of(const data::LevelCollection& level) const;
  // Sorts every pool of pools easiest first, stably.
  void Order(data::LevelsDataBase& pools) const;

 private:
  std::unordered_map<std::string, std::size_t> positions_;
};

}  // namespace tools
