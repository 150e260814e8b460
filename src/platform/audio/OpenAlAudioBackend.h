#pragma once
// Plays voices on the default audio device through OpenAL Soft. Pitch and volume are native
// there; delays are kept here and started by Update. Clips are uploaded once per clip and
// freed when no one holds the clip any more. Sources are head-relative at the listener, so
// spatial blend, Doppler level and reverb mix are kept but not rendered.

#include <map>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace engine {

class OpenAlAudioBackend : public AudioBackend {
 public:
  // The OpenAL back end on the default device, or the null back end (with one log line)
  // when no device opens.
  static std::unique_ptr<AudioBackend> OpenOrNull();
  // Keeps OpenAL Soft's own error lines out of a player's terminal unless a developer asked for
  // them (ALSOFT_LOGLEVEL). OpenOrNull does it too; a program opening the device on another
  // thread calls it first, on its only thread, as the environment is not safe to change beside
  // a thread reading it.
  static void QuietLibraryLog();

  ~OpenAlAudioBackend() override;
  OpenAlAudioBackend(const OpenAlAudioBackend&) = delete;
  OpenAlAudioBackend& operator=(const OpenAlAudioBackend&) = delete;

  VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings, double startTime,
               double now) override;
  void Apply(VoiceId voice, const VoiceSettings& settings, double now) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice, double now) override;
  void Update(double now) override;
  std::string_view Name() const override { return "openal"; }

 private:
  struct Voice {
    unsigned source = 0;
    std::shared_ptr<const AudioClip> clip;
    double startTime = 0.0;
    bool started = false;
  };
  struct Buffer {
    std::weak_ptr<const AudioClip> clip;
    unsigned buffer = 0;
  };

  struct Device;  // the OpenAL device and context, kept out of this header

  explicit OpenAlAudioBackend(std::unique_ptr<Device> device);
  // The uploaded buffer of clip (0 when the upload failed).
  unsigned BufferFor(const std::shared_ptr<const AudioClip>& clip);
  unsigned TakeSource();
  void Release(Voice& voice);
  void StartIfDue(Voice& voice, double now);
  static void Configure(unsigned source, const VoiceSettings& settings);

  std::unique_ptr<Device> device_;
  std::map<VoiceId, Voice> voices_;
  std::map<const AudioClip*, Buffer> buffers_;
  std::vector<unsigned> freeSources_;
};

}  // namespace engine
