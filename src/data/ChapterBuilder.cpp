/*
 * Fills each chapter by walking the quota table in ring order and scanning the matching pool from
 * its start. The taken flags, one per pool position, outlive the chapter loop, so a later chapter
 * picks up behind the levels already dealt.
 */
#include "data/ChapterBuilder.h"

#include <array>
#include <cstddef>
#include <vector>

namespace data {
namespace {

struct Quota {
  // A pointer to member lets one table name the pool, to be applied to whichever pools object
  // Build receives.
  const std::vector<std::shared_ptr<data::LevelCollection>> data::LevelsDataBase::*pool;
  int levelsPerChapter;
  std::size_t ringSize;
};

constexpr std::array<Quota, 4> kQuotas = {{
    {&data::LevelsDataBase::FirstLevels, 1, 5},
    {&data::LevelsDataBase::SecondLevels, 3, 6},
    {&data::LevelsDataBase::ThirdLevels, 3, 7},
    {&data::LevelsDataBase::FourthLevels, 2, 8},
}};

}  // namespace

data::LocationCollection ChapterBuilder::Build(const data::LevelsDataBase& pools) {
  std::array<std::vector<bool>, kQuotas.size()> taken;
  for (std::size_t q = 0; q < kQuotas.size(); ++q) taken[q].assign((pools.*kQuotas[q].pool).size(), false);

  data::LocationCollection file;
  for (int chapterIndex = 0; chapterIndex < kChapterCount; ++chapterIndex) {
    auto chapter = std::make_shared<data::Location>();
    chapter->LocationLevelIndex = chapterIndex;
    for (std::size_t q = 0; q < kQuotas.size(); ++q) {
      const auto& pool = pools.*kQuotas[q].pool;
      int dealt = 0;
      // With seven fitting levels and a quota of three, successive chapters get 3, 3, 1 and then
      // none.
      for (std::size_t position = 0; position < pool.size() && dealt < kQuotas[q].levelsPerChapter; ++position) {
        const auto& level = pool[position];
        // A null level or one with another ring size is passed over without being marked.
        if (taken[q][position] || !level || level->Letters.size() != kQuotas[q].ringSize) continue;
        taken[q][position] = true;
        chapter->Levels.push_back(level);
        ++dealt;
      }
    }
    file.Locations.push_back(chapter);
  }
  return file;
}

}  // namespace data
