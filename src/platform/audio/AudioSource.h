#pragma once
// A component that plays one clip at a time through the current audio back end. Its fields
// are read at Play and pushed to a playing voice every frame, so a volume change reaches the
// sound by the next frame. Deactivating or destroying its object silences it.

#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/ComponentOf.h"

namespace engine {

class AudioSource : public ComponentOf<AudioSource> {
 public:
  std::shared_ptr<const AudioClip> clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  float spatialBlend = 0.0f;
  float dopplerLevel = 1.0f;
  float reverbZoneMix = 1.0f;
  bool playOnAwake = false;  // play the clip whenever the object becomes active

  AudioSource() = default;
  // Copies the settings; the copy is silent until played.
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  // Plays the clip from its start now (restarting it if it was playing); nothing without a
  // clip or while the object is inactive.
  void Play();
  // The same, the sound beginning after delay seconds of game time.
  void PlayDelayed(float delay);
  // Silences it at once.
  void Stop();
  // True from Play (its delay included) until the clip has played out or was stopped.
  bool IsPlaying() const;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  VoiceSettings Settings() const;
  static double Now();

  VoiceId voice_ = 0;
};

}  // namespace engine
