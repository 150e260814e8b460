#pragma once
// Sound and vibration of the game, played from a fixed pool of audio sources on the manager's own
// object. It owns the three sliders of the settings popup, which are the live settings: callers
// pass the music or effects slider's value as the volume of what they play, and vibration happens
// only while the vibration slider stands exactly at 1. The sound table, filled by the scene, maps
// each identifier to a clip.

#include <cstdint>
#include <vector>

#include "game/audio/InteractibleAudioType.h"
#include "game/audio/InteractibleSoundSetting.h"
#include "game/audio/SoundCall.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentOf.h"
#include "platform/core/RefRemap.h"
#include "platform/core/Ref.h"
#include "platform/widgets/Event.h"
#include "platform/widgets/Slider.h"

class SoundManager : public engine::ComponentOf<SoundManager> {
 public:
  static constexpr int audioSourceCount = 50;

  std::vector<InteractibleSoundSetting> InteractibleSounds;  // scanned in order
  engine::Ref<engine::Slider> MusicSlider;
  engine::Ref<engine::Slider> EffectsSlider;
  engine::Ref<engine::Slider> VibrationSlider;

  // The registered manager (the newest one made), or nullptr.
  static SoundManager* Instance();

  // Sets the music, effects and vibration sliders, in that order; missing sliders are skipped.
  void SetSliderValues(float music, float effects, float vibration);

  // Plays the table's clip for soundType after delay seconds at volume (pitch > 0 replaces the
  // table's pitch), looping if asked; vibrates vibrate ms when vibration is on. Without a row
  // or a free source the sound is dropped with "No source available".
  void PlaySound(InteractibleAudioType soundType, float delay, float pitch, float volume, bool loop,
                 std::int64_t vibrate);
  // Stops every pool source playing a clip of soundType.
  void StopSound(InteractibleAudioType soundType, float delay);
  // The first pool source playing a clip of soundType, or null.
  engine::Ref<engine::AudioSource> GetSound(InteractibleAudioType soundType, float delay);

  // Only the background loop follows the music slider while it plays; tunes keep the volume
  // they were started with.
  void OnMusicSliderValueChanged(float value);

  // The pool, index order.
  const std::vector<engine::Ref<engine::AudioSource>>& AudioSources() const { return audioSources_; }
  // Every PlaySound and StopSound, as asked, after it ran.
  engine::Event<const SoundCall&>& OnSoundCall() { return onSoundCall_; }

  void Awake() override;
  void Start() override;
  void RemapRefs(const engine::RefRemap& remap) override;

 private:
  void FillPool();

  std::vector<engine::Ref<engine::AudioSource>> audioSources_;
  engine::Event<const SoundCall&> onSoundCall_;
};
