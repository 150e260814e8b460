#pragma once
// One row of the sound table the scene fills: which identifier it answers, its clip, and the
// pitch it plays at unless the caller asks for another. Rows and playing sources are matched by
// the clip's name, so two rows sharing a clip name count as one sound when stopping or finding.

#include <memory>

#include "game/audio/InteractibleAudioType.h"
#include "platform/audio/AudioClip.h"

struct InteractibleSoundSetting {
  InteractibleAudioType AudioType = InteractibleAudioType::Sound_1;
  std::shared_ptr<const engine::AudioClip> Sound;
  float Volume = 1.0f;  // the row's default; playback uses the caller's volume
  float Pitch = 1.0f;   // used when the caller's pitch is 0 or less
};
