/*
 * Works out a chapter's completion afresh from its levels on each call; a null level counts as
 * matched in both answers, so progress equals Levels.size() exactly when the chapter is matched.
 */
#include "data/Location.h"

#include <algorithm>

namespace data {

bool Location::LocationIsMatched() const {
  return std::all_of(Levels.begin(), Levels.end(),
                     [](const std::shared_ptr<LevelCollection>& level) { return !level || level->LevelIsMatched(); });
}

std::int32_t Location::LocationProgress() const {
  return static_cast<std::int32_t>(std::count_if(Levels.begin(), Levels.end(), [](const std::shared_ptr<LevelCollection>& level) {
    return !level || level->LevelIsMatched();
  }));
}

}  // namespace data
