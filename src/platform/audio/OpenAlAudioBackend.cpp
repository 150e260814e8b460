/*
 * Plays each voice on an OpenAL source of its own. Play finds or uploads the clip's buffer, takes
 * a source, sets it up and records a voice, which starts at once or, when its start time is still
 * ahead, in a later IsPlaying or Update. A stopped or finished voice gives its source back to
 * freeSources_ for a later Play. Voices hold their clip strongly and the buffer table holds it
 * weakly, so a buffer stays while a voice uses it and can go once the clip's last owner lets go.
 */
#include "platform/audio/OpenAlAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/QuietStderr.h"
#include "platform/base/Log.h"

namespace engine {

struct OpenAlAudioBackend::Device {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
};

void OpenAlAudioBackend::QuietLibraryLog() {
  if (std::getenv("ALSOFT_LOGLEVEL") == nullptr) setenv("ALSOFT_LOGLEVEL", "0", 0);
}

std::unique_ptr<AudioBackend> OpenAlAudioBackend::OpenOrNull() {
  // OpenAL Soft's own error lines, unless a developer asked for them; ALSA's go with the
  // muted stderr. Only the probe is muted: once a device plays, its reports are worth seeing.
  QuietLibraryLog();
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  {
    QuietStderr quiet;
    device = alcOpenDevice(nullptr);
    if (device != nullptr) {
      context = alcCreateContext(device, nullptr);
      // A failure of either context step closes the device again and nulls it, so the one test
      // below covers every way the probe can fail.
      if (context == nullptr || alcMakeContextCurrent(context) != ALC_TRUE) {
        if (context != nullptr) alcDestroyContext(context);
        alcCloseDevice(device);
        device = nullptr;
      }
    }
  }
  if (device == nullptr) {
    Log::Write("no audio device; playing silently");
    return std::make_unique<NullAudioBackend>();
  }
  // The constructor is private, so make_unique cannot reach it.
  return std::unique_ptr<AudioBackend>(new OpenAlAudioBackend(std::make_unique<Device>(Device{device, context})));
}

OpenAlAudioBackend::OpenAlAudioBackend(std::unique_ptr<Device> device) : device_(std::move(device)) {}

OpenAlAudioBackend::~OpenAlAudioBackend() {
  // The order matters: Release detaches the buffers and moves the sources to freeSources_, then
  // the sources go, then the buffers, then the context they live in, and the device last.
  for (auto& [id, voice] : voices_) Release(voice);
  voices_.clear();
  if (!freeSources_.empty()) alDeleteSources(static_cast<ALsizei>(freeSources_.size()), freeSources_.data());
  for (auto& [clip, entry] : buffers_) alDeleteBuffers(1, &entry.buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(device_->context);
  alcCloseDevice(device_->device);
}

VoiceId OpenAlAudioBackend::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings,
                                 double startTime, double now) {
  if (!clip || clip->Frames() == 0) return 0;
  const unsigned buffer = BufferFor(clip);
  // With no buffer no source is taken, so a failed upload leaves nothing to give back.
  const unsigned source = buffer != 0 ? TakeSource() : 0;
  if (source == 0) return 0;
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  Configure(source, settings);
  // A start time already past becomes now: asked for 1.5 at time 2.0, the voice starts in the
  // StartIfDue below.
  Voice voice{source, std::move(clip), std::max(startTime, now), false};
  StartIfDue(voice, now);
  const VoiceId id = NextVoiceId();
  voices_.emplace(id, std::move(voice));
  return id;
}

void OpenAlAudioBackend::Apply(VoiceId id, const VoiceSettings& settings, double) {
  const auto found = voices_.find(id);
  if (found != voices_.end()) Configure(found->second.source, settings);
}

void OpenAlAudioBackend::Stop(VoiceId id) {
  const auto found = voices_.find(id);
  if (found == voices_.end()) return;
  Release(found->second);
  voices_.erase(found);
}

bool OpenAlAudioBackend::IsPlaying(VoiceId id, double now) {
  const auto found = voices_.find(id);
  if (found == voices_.end()) return false;
  Voice& voice = found->second;
  StartIfDue(voice, now);
  // A voice still waiting for its delay counts as playing, though its source is silent.
  if (!voice.started) return true;
  // Stays AL_STOPPED if the query fails, which ends the voice.
  ALint state = AL_STOPPED;
  alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
  if (state == AL_PLAYING || state == AL_PAUSED) return true;
  Release(voice);
  voices_.erase(found);
  return false;
}

void OpenAlAudioBackend::Update(double now) {
  // IsPlaying erases finished voices, which would break a loop over voices_ itself, so the ids are
  // copied first.
  std::vector<VoiceId> ids;
  ids.reserve(voices_.size());
  for (const auto& [id, voice] : voices_) ids.push_back(id);
  for (VoiceId id : ids) IsPlaying(id, now);  // starts due voices and frees finished ones
  // Must follow the loop above: a finished voice may have held the last reference to its clip, and
  // OpenAL refuses to delete a buffer still attached to a source.
  std::erase_if(buffers_, [](auto& entry) {
    if (!entry.second.clip.expired()) return false;
    alDeleteBuffers(1, &entry.second.buffer);
    return true;
  });
}

unsigned OpenAlAudioBackend::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
  const auto found = buffers_.find(clip.get());
  if (found != buffers_.end()) {
    if (found->second.clip.lock() == clip) return found->second.buffer;
    // A new clip at the address of a freed one: that buffer is no one's now.
    alDeleteBuffers(1, &found->second.buffer);
    buffers_.erase(found);
  }
  // Clears any earlier error, so the check below sees only what alGenBuffers did.
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  if (alGetError() != AL_NO_ERROR) return 0;
  const std::vector<std::int16_t> samples = clip->ToInt16();
  alBufferData(buffer, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip->SampleRate());
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    Log::Write("Audio: cannot upload clip " + clip->Name());
    return 0;
  }
  buffers_.emplace(clip.get(), Buffer{clip, buffer});
  return buffer;
}

unsigned OpenAlAudioBackend::TakeSource() {
  if (!freeSources_.empty()) {
    const unsigned source = freeSources_.back();
    freeSources_.pop_back();
    return source;
  }
  alGetError();
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) {
    Log::Write("Audio: the device has no more voices");
    return 0;
  }
  // Set once per source: Configure leaves these alone, so they survive reuse.
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
  return source;
}

void OpenAlAudioBackend::Release(Voice& voice) {
  if (voice.source == 0) return;
  alSourceStop(voice.source);
  alSourcei(voice.source, AL_BUFFER, 0);
  freeSources_.push_back(voice.source);
  voice.source = 0;
  voice.clip.reset();
}

void OpenAlAudioBackend::StartIfDue(Voice& voice, double now) {
  if (voice.started || now < voice.startTime) return;
  alSourcePlay(voice.source);
  voice.started = true;
}

// Sets all three every time, so a reused source keeps nothing of its last voice. OpenAL rejects a
// negative gain or a zero pitch: volume -0.5 becomes 0, pitch 0 becomes 0.01.
void OpenAlAudioBackend::Configure(unsigned source, const VoiceSettings& settings) {
  alSourcef(source, AL_GAIN, std::max(settings.volume, 0.0f));
  alSourcef(source, AL_PITCH, std::max(settings.pitch, VoiceSettings::kMinimumPitch));
  alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

}  // namespace engine
