#pragma once
// What plays sound. Audio sources start voices here and ask whether they still play; the
// process has one current back end (the null one until the application opens a device).
// All times are the game clock's seconds, passed in, so the null back end is frame-exact.

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/audio/VoiceSettings.h"

namespace engine {

using VoiceId = std::uint64_t;  // 0 is no voice; ids are never reused, across back ends too

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Starts clip at startTime (later than now for a delayed start); 0 when it cannot play.
  // A voice counts as playing from this call on, its delay included.
  virtual VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, double startTime,
                       double now) = 0;
  // Changes the settings of a playing voice from now on; unknown voices are ignored.
  virtual void Apply(VoiceId voice, const VoiceSettings& settings, double now) = 0;
  // Silences the voice at once; unknown voices are ignored.
  virtual void Stop(VoiceId voice) = 0;
  // True until the voice has played to its end (never, while looping) or was stopped.
  virtual bool IsPlaying(VoiceId voice, double now) = 0;
  // Once a frame: starts voices whose delay is over and frees finished ones.
  virtual void Update(double now) = 0;
  // "null" or "openal", for the log and the driver.
  virtual std::string_view Name() const = 0;

  // The current back end; a null back end until SetCurrent is called.
  static AudioBackend& Current();
  // Replaces the current back end (null: back to a fresh null one); its voices end with it.
  static void SetCurrent(std::unique_ptr<AudioBackend> backend);

 protected:
  static VoiceId NextVoiceId();
};

}  // namespace engine
