#pragma once
// The game controller's generation state: the word databases it generates from, the level
// pools of quick play, the generator with its routine and the pool file text of its last
// finished run, and the working lists as of the generator's last step (the fifth list is not
// one of its phases and stays as it is) with their per-frame size mirrors. It holds no scene
// references.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/LevelCollection.h"
#include "data/LevelGenerator.h"
#include "data/LevelsDataBase.h"
#include "data/MainGameManagerDataBase.h"
#include "data/SerializedWord.h"
#include "platform/core/RoutineHandle.h"

struct MainGameLevelPools {
  std::shared_ptr<data::MainGameManagerDataBase> NounWordDataBase;
  std::shared_ptr<data::MainGameManagerDataBase> AdjWordDataBase;
  std::shared_ptr<data::MainGameManagerDataBase> CommonDataBase;
  // The source of quick play; nothing in the game fills it.
  std::shared_ptr<data::LevelsDataBase> CurrentLevelsDataBase;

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

  // Per-frame mirrors of the level lists' sizes, and the generation's progress counter.
  std::int32_t FirstLevelsCount = 0;
  std::int32_t SecondLevelsCount = 0;
  std::int32_t ThirdLevelsCount = 0;
  std::int32_t FourthLevelsCount = 0;
  std::int32_t CurrentWordInBase = 0;

  data::LevelGenerator Generator;
  engine::RoutineHandle Generation;
  std::optional<std::string> PoolFileText;
};
