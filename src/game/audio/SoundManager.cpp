#include "game/audio/SoundManager.h"

#include "game/flow/InstanceSlot.h"
#include "platform/core/RefRemap.h"

SoundManager* SoundManager::Instance() { return game::InstanceSlot<SoundManager>::Get(); }

void SoundManager::Awake() {
  game::InstanceSlot<SoundManager>::Register(*this, game::SlotRule::NewestReplaces, "SoundManager");
}

void SoundManager::SetSliderValues(float music, float effects, float vibration) {
  if (MusicSlider) MusicSlider->SetValue(music);
  if (EffectsSlider) EffectsSlider->SetValue(effects);
  if (VibrationSlider) VibrationSlider->SetValue(vibration);
}

void SoundManager::RemapRefs(const engine::RefRemap& remap) {
  remap.Remap(MusicSlider);
  remap.Remap(EffectsSlider);
  remap.Remap(VibrationSlider);
}
