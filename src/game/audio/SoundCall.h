#pragma once
// What one call of the sound manager asked for and whether the device was asked to vibrate;
// the manager announces each one so tools can follow the game's sound without hearing it.

#include <cstdint>

#include "game/audio/InteractibleAudioType.h"

struct SoundCall {
  enum class Op { Play, Stop };

  Op op = Op::Play;
  InteractibleAudioType sound = InteractibleAudioType::Sound_1;
  float volume = 0.0f;       // play only
  float pitch = 0.0f;        // as passed: 0 or less keeps the table's pitch
  bool loop = false;         // play only
  std::int64_t vibrate = 0;  // milliseconds asked for
  bool vibrated = false;     // the device was asked to vibrate
};
