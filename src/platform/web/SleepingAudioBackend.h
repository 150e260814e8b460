#pragma once
// Plays through another back end and lets its device sleep through silence (see AudioSleep):
// it knows which voices still play or wait for their delay, and wakes the device before any
// voice starts, so no sound is asked of a sleeping device.

#include <functional>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/web/AudioSleep.h"

namespace engine::web {

class SleepingAudioBackend : public AudioBackend {
 public:
  SleepingAudioBackend(std::unique_ptr<AudioBackend> inner, std::function<void()> sleep,
                       std::function<void()> wake);

  // Once a frame, at the game clock's now: sleeps the device after a silence.
  void AfterFrame(double now);
  // A touch or a key at now: wakes the device before the sound it may ask for.
  void Wake(double now);
  bool Asleep() const { return sleep_.Asleep(); }

  VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, double startTime,
               double now) override;
  void Apply(VoiceId voice, const VoiceSettings& settings, double now) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice, double now) override;
  void Update(double now) override { inner_->Update(now); }
  std::string_view Name() const override { return inner_->Name(); }

 private:
  std::unique_ptr<AudioBackend> inner_;
  std::function<void()> sleepDevice_;
  std::function<void()> wakeDevice_;
  AudioSleep sleep_;
  std::vector<VoiceId> voices_;  // started and not yet known to have ended
};

}  // namespace engine::web
