#pragma once
// A level pool file: the generated levels by ring size (5, 6, 7, 8 letters), which the chapter
// builder deals out into chapters.

#include <memory>
#include <vector>

#include "data/LevelCollection.h"

#include "platform/base/JsonRecord.h"

namespace data {

struct LevelsDataBase {
  std::vector<std::shared_ptr<LevelCollection>> FirstLevels;
  std::vector<std::shared_ptr<LevelCollection>> SecondLevels;
  std::vector<std::shared_ptr<LevelCollection>> ThirdLevels;
  std::vector<std::shared_ptr<LevelCollection>> FourthLevels;
};

ENGINE_RECORD(LevelsDataBase, FirstLevels, SecondLevels, ThirdLevels, FourthLevels)

}  // namespace data
