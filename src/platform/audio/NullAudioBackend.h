#pragma once
// Plays nothing, but keeps each voice "playing" for exactly as long as the real one would: the
// clip's length divided by its pitch after its delay, or until stopped when it loops. That is
// what makes source pools, stops and delays testable on the simulated clock.

#include <map>

#include "platform/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
 public:
  VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, double startTime,
               double now) override;
  void Apply(VoiceId voice, const VoiceSettings& settings, double now) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice, double now) override;
  void Update(double now) override;
  std::string_view Name() const override { return "null"; }

  // Voices known now (playing or waiting for their delay), for tests.
  std::size_t VoiceCount() const { return voices_.size(); }

 private:
  struct Voice {
    double length = 0.0;     // clip seconds at pitch 1
    double startTime = 0.0;  // when sound begins
    double settledAt = 0.0;  // time up to which played was counted
    double played = 0.0;     // clip seconds played by settledAt
    double pitch = 1.0;
    bool loop = false;
  };

  static void Settle(Voice& voice, double now);
  static bool Finished(const Voice& voice, double now);

  std::map<VoiceId, Voice> voices_;
};

}  // namespace engine
