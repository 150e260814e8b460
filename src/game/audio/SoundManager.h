#pragma once
// Sound and vibration of the game. It owns the three sliders of the settings popup, which are
// the live settings: callers pass the music or effects slider's value as the volume of what they
// play, and vibration happens only while the vibration slider stands exactly at 1.

#include <cstdint>

#include "game/audio/InteractibleAudioType.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentOf.h"
#include "platform/core/RefRemap.h"
#include "platform/core/Ref.h"
#include "platform/widgets/Slider.h"

class SoundManager : public engine::ComponentOf<SoundManager> {
 public:
  engine::Ref<engine::Slider> MusicSlider;
  engine::Ref<engine::Slider> EffectsSlider;
  engine::Ref<engine::Slider> VibrationSlider;

  // The registered manager (the newest one made), or nullptr.
  static SoundManager* Instance();

  // Sets the music, effects and vibration sliders, in that order; missing sliders are skipped.
  void SetSliderValues(float music, float effects, float vibration);

  // Plays the table's clip for soundType after delay seconds at volume (pitch > 0 replaces the
  // table's pitch), looping if asked; vibrates vibrate ms when vibration is on.
  void PlaySound(InteractibleAudioType soundType, float delay, float pitch, float volume, bool loop,
                 std::int64_t vibrate);
  // Stops every pool source playing a clip of soundType.
  void StopSound(InteractibleAudioType soundType, float delay);
  // The first pool source playing a clip of soundType, or null.
  engine::Ref<engine::AudioSource> GetSound(InteractibleAudioType soundType, float delay);

  void Awake() override;
  void RemapRefs(const engine::RefRemap& remap) override;
};
