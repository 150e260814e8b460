#pragma once
// The identifiers the game names its sounds by; the scene's sound table maps each to a clip.

#include <cstdint>

enum class InteractibleAudioType : std::int32_t {
  Sound_1 = 0,
  Sound_2 = 1,
  Sound_3 = 2,
  Sound_4 = 3,
  Sound_5 = 4,
  Sound_6 = 5,
  Sound_7 = 6,
  Sound_8 = 7,
  Sound_9 = 8,
  Sound_10 = 9,
  Sound_11 = 10,
  Sound_12 = 11,
  Sound_13 = 12,
  Piano_01 = 13,
  Piano_02 = 14,
  Piano_03 = 15,
  Piano_04 = 16,
  Piano_05 = 17,
  Piano_06 = 18,
  Piano_07 = 19,
  Backround = 20,
};

// The identifier as written in the enumeration ("Sound_3", "Backround"); "" for a value outside it.
const char* InteractibleAudioTypeName(InteractibleAudioType type);
