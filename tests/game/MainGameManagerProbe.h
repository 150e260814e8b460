#pragma once
// Reaches the game controller's private steps from its tests.

#include "game/MainGameManager.h"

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
};
