#include "game/audio/SoundManager.h"

#include "game/flow/InstanceSlot.h"
#include "platform/core/RefRemap.h"

ENGINE_REFS(SoundManager, MusicSlider, EffectsSlider, VibrationSlider)

SoundManager* SoundManager::Instance() { return game::InstanceSlot<SoundManager>::Get(); }

void SoundManager::Awake() {
  game::InstanceSlot<SoundManager>::Register(*this, game::SlotRule::NewestReplaces, "SoundManager");
}

void SoundManager::SetSliderValues(float music, float effects, float vibration) {
  if (MusicSlider) MusicSlider->SetValue(music);
  if (EffectsSlider) EffectsSlider->SetValue(effects);
  if (VibrationSlider) VibrationSlider->SetValue(vibration);
}

