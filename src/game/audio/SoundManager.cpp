/*
 * Prepares the pool and ties the settings sliders to the sound. Awake claims the instance slot and
 * fills the pool, and Start subscribes to the music slider, so a later change reaches the
 * background clip.
 */
#include "game/audio/SoundManager.h"

#include "game/flow/InstanceSlot.h"
#include "platform/core/RefRemap.h"
#include "platform/core/SceneObject.h"

ENGINE_REFS(SoundManager, MusicSlider, EffectsSlider, VibrationSlider, audioSources_)

SoundManager* SoundManager::Instance() { return game::InstanceSlot<SoundManager>::Get(); }

void SoundManager::Awake() {
  game::InstanceSlot<SoundManager>::Register(*this, game::SlotRule::NewestReplaces, "SoundManager");
  if (audioSources_.empty()) FillPool();  // a clone arrives with its copied pool
}

void SoundManager::Start() {
  if (MusicSlider) MusicSlider->OnValueChanged().AddListener(this, &SoundManager::OnMusicSliderValueChanged);
}

// PlaySound calls this too when it finds the pool empty, so a sound asked for before Awake still
// gets a source.
void SoundManager::FillPool() {
  audioSources_.assign(audioSourceCount, {});
  for (auto& source : audioSources_) {
    source = Object()->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->spatialBlend = 1.0f;
    source->dopplerLevel = 0.0f;
  }
}

void SoundManager::SetSliderValues(float music, float effects, float vibration) {
  if (MusicSlider) MusicSlider->SetValue(music);
  if (EffectsSlider) EffectsSlider->SetValue(effects);
  if (VibrationSlider) VibrationSlider->SetValue(vibration);
}

void SoundManager::OnMusicSliderValueChanged(float value) {
  // GetSound finds playing sources only; with no background playing it returns null and no volume
  // changes.
  if (engine::Ref<engine::AudioSource> music = GetSound(InteractibleAudioType::Backround, 0.0f)) music->volume = value;
}
