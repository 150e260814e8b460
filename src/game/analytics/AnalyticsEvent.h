#pragma once
// The events the game reports to its two analytics services. Both clients use the same names
// and values, so the two enumerations below are one list.

#include <cstdint>

namespace analytics {

enum class Event : std::int32_t {
  Play = 0,
  Settings = 1,
  Quit = 2,
  Hint = 3,
  MixLetters = 4,
  GoToMainMenu = 5,
  WordSuccessfullyIntroduced = 6,
  LevelSuccessfullyFinished = 7,
  ThemeSuccessfullyFinished = 8,
  EnteredAge = 9,
  EnteredGender = 10,
};

}  // namespace analytics
