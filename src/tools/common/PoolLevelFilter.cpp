/*
 * Removes faulty levels from the four pools in place and returns how many went. Both public
 * methods share one pass, LeaveOut, and differ only in the check they hand it. The levels kept
 * stay in order, and a report line gives a level's index from before the removal.
 */
#include "tools/common/PoolLevelFilter.h"

#include <array>
#include <optional>
#include <utility>

#include "data/PlayableLevel.h"

namespace tools {
namespace {

using Pool = std::vector<std::shared_ptr<data::LevelCollection>>;

struct NamedPool {
  const char* name;
  Pool* levels;
  std::size_t dealtRing;  // the ring size the chapter builder deals from this pool
};

std::array<NamedPool, 4> PoolsOf(data::LevelsDataBase& pools) {
  return {NamedPool{"FirstLevels", &pools.FirstLevels, 5}, NamedPool{"SecondLevels", &pools.SecondLevels, 6},
          NamedPool{"ThirdLevels", &pools.ThirdLevels, 7}, NamedPool{"FourthLevels", &pools.FourthLevels, 8}};
}

// fault returns the reason to drop a level, or nothing to keep it. Kept levels slide down over
// dropped ones: with index 1 of 4 faulty, 2 moves to 1, 3 to 2, and the pool shrinks to 3. kept
// never passes i, so no unread entry is overwritten.
template <class Fault>
std::size_t LeaveOut(data::LevelsDataBase& pools, const std::string& name, std::FILE* report, Fault fault) {
  std::size_t leftOut = 0;
  for (NamedPool pool : PoolsOf(pools)) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < pool.levels->size(); ++i) {
      const auto& level = (*pool.levels)[i];
      // A null entry is dropped here, before fault would dereference it.
      const std::optional<std::string> why = level ? fault(*level, pool.dealtRing) : "it is empty";
      if (!why) {
        (*pool.levels)[kept++] = level;
        continue;
      }
      ++leftOut;
      if (report != nullptr) {
        std::fprintf(report, "%s: %s[%zu] left out: %s\n", name.c_str(), pool.name, i, why->c_str());
      }
    }
    pool.levels->resize(kept);
  }
  if (report != nullptr) std::fflush(report);
  return leftOut;
}

}  // namespace

std::size_t PoolLevelFilter::ForDealing(data::LevelsDataBase& pools, const std::string& name, std::FILE* report) {
  return LeaveOut(pools, name, report, [](const data::LevelCollection& level, std::size_t dealtRing) {
    // A level of another ring size is not dealt from this pool, so it stays unchecked.
    if (level.Letters.size() != dealtRing) return std::optional<std::string>();
    return data::PlayableLevel::Fault(level);
  });
}

std::size_t PoolLevelFilter::ForWriting(data::LevelsDataBase& pools, const std::string& name, std::FILE* report) {
  return LeaveOut(pools, name, report,
                  [](const data::LevelCollection& level, std::size_t) { return data::PlayableLevel::PoolFault(level); });
}

}  // namespace tools
