/*
 * Keeps the process's one audio back end in a function-local static, created on first use, and
 * numbers voices from a single counter shared by all back ends.
 */
#include "platform/audio/AudioBackend.h"

#include "platform/audio/NullAudioBackend.h"

namespace engine {
namespace {

std::unique_ptr<AudioBackend>& CurrentSlot() {
  static std::unique_ptr<AudioBackend> current;
  return current;
}

}  // namespace

AudioBackend& AudioBackend::Current() {
  auto& slot = CurrentSlot();
  // Also runs after SetCurrent was given null, which is how the fresh null back end comes about.
  if (!slot) slot = std::make_unique<NullAudioBackend>();
  return *slot;
}

void AudioBackend::SetCurrent(std::unique_ptr<AudioBackend> backend) { CurrentSlot() = std::move(backend); }

// Increments before returning, so the first id is 1 and 0 stays free to mean no voice.
VoiceId AudioBackend::NextVoiceId() {
  static VoiceId next = 0;
  return ++next;
}

}  // namespace engine
