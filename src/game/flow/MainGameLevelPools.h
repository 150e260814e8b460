#pragma once
// The game controller's part that holds the level generation's working lists: the generator's
// state as of its last step (the fifth list is not one of its phases and stays as it is), the
// generator itself, its routine and the pool file text of its last finished run.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/LevelCollection.h"
#include "data/LevelGenerator.h"
#include "data/SerializedWord.h"
#include "platform/core/RoutineHandle.h"

struct MainGameLevelPools {
  std::vector<std::shared_ptr<data::LevelCollection>> FirstLevels;
  std::vector<std::shared_ptr<data::LevelCollection>> SecondLevels;
  std::vector<std::shared_ptr<data::LevelCollection>> ThirdLevels;
  std::vector<std::shared_ptr<data::LevelCollection>> FourthLevels;
  std::vector<std::shared_ptr<data::LevelCollection>> FifthLevels;
  std::vector<std::shared_ptr<data::SerializedWord>> ThreeLetterWords;
  std::vector<std::shared_ptr<data::SerializedWord>> FourLetterWords;
  std::vector<std::shared_ptr<data::SerializedWord>> FiveLetterWords;
  std::vector<std::shared_ptr<data::SerializedWord>> SixLetterWords;
  std::vector<std::shared_ptr<data::SerializedWord>> SevenLetterWords;
  std::vector<std::shared_ptr<data::SerializedWord>> EightLetterWords;

  data::LevelGenerator generator_;
  engine::RoutineHandle generation_;
  std::optional<std::string> poolFileText_;
};
