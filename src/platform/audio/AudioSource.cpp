/*
 * Ties a component's life to at most one voice in the current back end. Play starts the voice and
 * keeps its id in voice_, Update pushes the fields to it each frame, and Stop, disabling or
 * destruction ends it. A voice_ of 0 means silent.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/core/World.h"

namespace engine {

// voice_ is left out on purpose: a copy sharing the id would silence the original's sound when the
// copy stops or is destroyed.
AudioSource::AudioSource(const AudioSource& other)
    : ComponentOf<AudioSource>(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      spatialBlend(other.spatialBlend),
      dopplerLevel(other.dopplerLevel),
      reverbZoneMix(other.reverbZoneMix),
      playOnAwake(other.playOnAwake) {}

AudioSource::~AudioSource() { Stop(); }

void AudioSource::Play() { PlayDelayed(0.0f); }

void AudioSource::PlayDelayed(float delay) {
  // Comes before the checks, so an earlier sound ends even when the new one can't start.
  Stop();
  if (!clip) return;
  if (!IsActiveAndEnabled()) {
    Log::Write("Can not play a disabled audio source");
    return;
  }
  const double now = Now();
  // A negative delay counts as none; at time 10 a delay of 0.5 starts the sound at 10.5.
  voice_ = AudioBackend::Current().Play(clip, Settings(), now + std::max(0.0f, delay), now);
}

void AudioSource::Stop() {
  // Makes repeated stops harmless, as when OnDisable, OnDestroy and the destructor follow one
  // another.
  if (voice_ == 0) return;
  AudioBackend::Current().Stop(voice_);
  voice_ = 0;
}

bool AudioSource::IsPlaying() const { return voice_ != 0 && AudioBackend::Current().IsPlaying(voice_, Now()); }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::Update() {
  if (voice_ == 0) return;
  AudioBackend& backend = AudioBackend::Current();
  const double now = Now();
  backend.Update(now);
  if (backend.IsPlaying(voice_, now)) {
    backend.Apply(voice_, Settings(), now);
  } else {
    // The voice has ended, so its id is dropped and later frames return early.
    voice_ = 0;
  }
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

VoiceSettings AudioSource::Settings() const {
  return VoiceSettings{volume, pitch, loop, spatialBlend, dopplerLevel, reverbZoneMix};
}

// Without a current world the time reads 0, so a source can still be asked or stopped then.
double AudioSource::Now() { return World::HasCurrent() ? World::Current().GetClock().Time() : 0.0; }

}  // namespace engine
