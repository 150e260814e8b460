#pragma once
// Keeps levels the game cannot play out of what the level tools write. Each level left out is
// named on the report stream ("pools.json: FirstLevels[3] left out: it has 2 words, not 3"),
// so a damaged pool file is seen, not silently dealt into a chapter.

#include <cstddef>
#include <cstdio>
#include <string>

#include "data/LevelsDataBase.h"

namespace tools {

class PoolLevelFilter {
 public:
  // Before dealing: of the levels whose ring has the size their pool deals (5, 6, 7, 8), takes
  // out those the game cannot play. Other levels are never dealt and stay. The number taken out.
  static std::size_t ForDealing(data::LevelsDataBase& pools, const std::string& name, std::FILE* report);
  // Before writing a pool file: takes out every level that no chapter could use as it stands
  // (generation's short phase-1 rings stay, as the builder passes over them).
  static std::size_t ForWriting(data::LevelsDataBase& pools, const std::string& name, std::FILE* report);
};

}  // namespace tools
