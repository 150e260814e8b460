#pragma once
// Reaches the game controller's private steps from its tests.

#include "game/flow/MainGameManager.h"

struct MainGameManagerProbe {
  static void FetchProgress(MainGameManager& game) { game.FetchProgress(); }
  static std::int32_t GetWordIndex(const MainGameManager& game) { return game.GetWordIndex(); }
  static std::int32_t GetLevelIndex(const MainGameManager& game) { return game.GetLevelIndex(); }
  // Gives the generator's level pools these sizes.
  static void SetPoolSizes(MainGameManager& game, std::size_t first, std::size_t fourth, std::size_t fifth) {
    game.FirstLevels.resize(first);
    game.FourthLevels.resize(fourth);
    game.FifthLevels.resize(fifth);
  }
  // The level-generation working lists as a pool file, and the length pool of length letters.
  static data::LevelsDataBase WorkingLevels(const MainGameManager& game) {
    data::LevelsDataBase pools;
    pools.FirstLevels = game.FirstLevels;
    pools.SecondLevels = game.SecondLevels;
    pools.ThirdLevels = game.ThirdLevels;
    pools.FourthLevels = game.FourthLevels;
    return pools;
  }
  static const std::vector<std::shared_ptr<data::SerializedWord>>& LengthPool(const MainGameManager& game, int length) {
    const std::vector<std::shared_ptr<data::SerializedWord>>* pools[] = {
        &game.ThreeLetterWords, &game.FourLetterWords,  &game.FiveLetterWords,
        &game.SixLetterWords,   &game.SevenLetterWords, &game.EightLetterWords};
    return *pools[length - 3];
  }
};
