// SoundManager: playing, stopping and finding sounds in the pool. A source is free whenever it
// is not playing; nothing is reserved, so a loop holds its source until it is stopped.
#include "game/audio/SoundManager.h"

#include "platform/audio/Vibration.h"
#include "platform/base/Log.h"

namespace {

bool PlaysClipOf(const engine::Ref<engine::AudioSource>& source, const InteractibleSoundSetting& row) {
  return source && row.Sound && source->clip && source->clip->Name() == row.Sound->Name() && source->IsPlaying();
}

}  // namespace

void SoundManager::PlaySound(InteractibleAudioType soundType, float delay, float pitch, float volume, bool loop,
                             std::int64_t vibrate) {
  if (audioSources_.empty()) FillPool();
  SoundCall call{SoundCall::Op::Play, soundType, volume, pitch, loop, vibrate, false};
  bool started = false;
  for (const InteractibleSoundSetting& row : InteractibleSounds) {
    if (row.AudioType != soundType) continue;
    for (const engine::Ref<engine::AudioSource>& source : audioSources_) {
      if (!source || source->IsPlaying()) continue;
      source->loop = loop;
      source->clip = row.Sound;
      source->volume = volume;
      source->pitch = row.Pitch;
      source->reverbZoneMix = 5.0f;
      if (pitch > 0.0f) source->pitch = pitch;
      source->PlayDelayed(delay);
      // Only exactly 1 counts: the slider is an on/off switch, anything else is off.
      if (vibrate > 0 && VibrationSlider && VibrationSlider->Value() == 1.0f) {
        engine::Vibration::Vibrate(vibrate);
        call.vibrated = true;
      }
      started = true;
      break;
    }
    if (started) break;
  }
  if (!started) engine::Log::Write("No source available");
  onSoundCall_.Invoke(call);
}

void SoundManager::StopSound(InteractibleAudioType soundType, float) {
  for (const InteractibleSoundSetting& row : InteractibleSounds) {
    if (row.AudioType != soundType) continue;
    for (const engine::Ref<engine::AudioSource>& source : audioSources_) {
      if (PlaysClipOf(source, row)) source->Stop();
    }
  }
  onSoundCall_.Invoke(SoundCall{SoundCall::Op::Stop, soundType, 0.0f, 0.0f, false, 0, false});
}

engine::Ref<engine::AudioSource> SoundManager::GetSound(InteractibleAudioType soundType, float) {
  for (const InteractibleSoundSetting& row : InteractibleSounds) {
    if (row.AudioType != soundType) continue;
    for (const engine::Ref<engine::AudioSource>& source : audioSources_) {
      if (PlaysClipOf(source, row)) return source;
    }
  }
  return {};
}
