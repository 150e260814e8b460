#pragma once
// Reaches the game controller's private steps and parts from its tests.

#include "game/flow/MainGameManager.h"

struct MainGameManagerProbe {
  static void FetchProgress(MainGameManager& game) { game.FetchProgress(); }
  static std::int32_t GetWordIndex(const MainGameManager& game) { return game.GetWordIndex(); }
  static std::int32_t GetLevelIndex(const MainGameManager& game) { return game.GetLevelIndex(); }
  // The tutorial's state, to put a step in a given state without playing up to it.
  static MainGameTutorialGates& Gates(MainGameManager& game) { return game.tutorial_; }
  // The profile, to take it away.
  static MainGameProfile& Profile(MainGameManager& game) { return game.profile_; }
  // Gives the generator's level pools these sizes.
  static void SetPoolSizes(MainGameManager& game, std::size_t first, std::size_t fourth, std::size_t fifth) {
    game.pools_.FirstLevels.resize(first);
    game.pools_.FourthLevels.resize(fourth);
    game.pools_.FifthLevels.resize(fifth);
  }
  // The level-generation working lists as a pool file, and the length pool of length letters.
  static data::LevelsDataBase WorkingLevels(const MainGameManager& game) {
    const MainGameLevelPools& working = game.pools_;
    data::LevelsDataBase pools;
    pools.FirstLevels = working.FirstLevels;
    pools.SecondLevels = working.SecondLevels;
    pools.ThirdLevels = working.ThirdLevels;
    pools.FourthLevels = working.FourthLevels;
    return pools;
  }
  static const std::vector<std::shared_ptr<data::SerializedWord>>& LengthPool(const MainGameManager& game, int length) {
    const MainGameLevelPools& working = game.pools_;
    const std::vector<std::shared_ptr<data::SerializedWord>>* pools[] = {
        &working.ThreeLetterWords, &working.FourLetterWords,  &working.FiveLetterWords,
        &working.SixLetterWords,   &working.SevenLetterWords, &working.EightLetterWords};
    return *pools[length - 3];
  }
};
