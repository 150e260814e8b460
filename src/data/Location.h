#pragma once
// A chapter: its position in the chapter file and its levels in play order. The profile stores
// whole chapters, the very objects the loaded chapter file holds.

#include <cstdint>
#include <memory>
#include <vector>

#include "data/LevelCollection.h"

#include "platform/base/JsonRecord.h"

namespace data {

struct Location {
  std::int32_t LocationLevelIndex = 0;
  std::vector<std::shared_ptr<LevelCollection>> Levels;

  // True when every word of every level is found; no levels, or levels without words, count as matched.
  bool LocationIsMatched() const;
  // Number of levels whose LevelIsMatched is true.
  std::int32_t LocationProgress() const;
};

ENGINE_RECORD(Location, LocationLevelIndex, Levels)

}  // namespace data
