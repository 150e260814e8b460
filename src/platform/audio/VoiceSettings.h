#pragma once
// How one voice plays: what an audio source hands its back end at Play and on every change.

namespace engine {

struct VoiceSettings {
  float volume = 1.0f;
  float pitch = 1.0f;  // playback speed; back ends treat anything below kMinimumPitch as it
  bool loop = false;
  float spatialBlend = 0.0f;
  float dopplerLevel = 1.0f;
  float reverbZoneMix = 1.0f;

  static constexpr float kMinimumPitch = 0.01f;
};

}  // namespace engine
