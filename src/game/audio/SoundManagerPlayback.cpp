// SoundManager: playing, stopping and finding sounds. The pool and the sound table are not
// filled yet, so every sound is dropped as the manager does when no source is free.
#include "game/audio/SoundManager.h"

void SoundManager::PlaySound(InteractibleAudioType, float, float, float, bool, std::int64_t) {}

void SoundManager::StopSound(InteractibleAudioType, float) {}

engine::Ref<engine::AudioSource> SoundManager::GetSound(InteractibleAudioType, float) { return {}; }
