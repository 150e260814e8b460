#pragma once
// Deals a level pool file out into nine chapters: per chapter one 5-letter ring, three of 6,
// three of 7 and two of 8, each taken from its pool in pool order and never dealt twice. Only
// the ring's letter count decides; the dealt levels are the pool's own objects.

#include "data/LevelsDataBase.h"
#include "data/LocationCollection.h"

namespace data {

class ChapterBuilder {
 public:
  static constexpr int kChapterCount = 9;

  // The chapter file dealt from pools; short pools leave later chapters short.
  static data::LocationCollection Build(const data::LevelsDataBase& pools);
};

}  // namespace data
