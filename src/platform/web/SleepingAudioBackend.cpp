/*
 * Passes voices through to the inner back end and keeps a list of those started; AfterFrame prunes
 * that list and tells sleep_ whether any remain, and the device callbacks run only when sleep_
 * answers true.
 */
#include "platform/web/SleepingAudioBackend.h"

#include <algorithm>

namespace engine::web {

SleepingAudioBackend::SleepingAudioBackend(std::unique_ptr<AudioBackend> inner, std::function<void()> sleep,
                                           std::function<void()> wake)
    : inner_(std::move(inner)), sleepDevice_(std::move(sleep)), wakeDevice_(std::move(wake)) {}

void SleepingAudioBackend::AfterFrame(double now) {
  // Voices that end by themselves leave the list only here, so this must come before the emptiness
  // test below.
  std::erase_if(voices_, [&](VoiceId voice) { return !inner_->IsPlaying(voice, now); });
  if (sleep_.AfterFrame(now, !voices_.empty())) sleepDevice_();
}

void SleepingAudioBackend::Wake(double now) {
  if (sleep_.Wake(now)) wakeDevice_();
}

VoiceId SleepingAudioBackend::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings,
                                   double startTime, double now) {
  Wake(now);
  const VoiceId voice = inner_->Play(std::move(clip), settings, startTime, now);
  // Id 0 stands for no voice, so it is not tracked.
  if (voice != 0) voices_.push_back(voice);
  return voice;
}

void SleepingAudioBackend::Apply(VoiceId voice, const VoiceSettings& settings, double now) {
  inner_->Apply(voice, settings, now);
}

void SleepingAudioBackend::Stop(VoiceId voice) {
  inner_->Stop(voice);
  std::erase(voices_, voice);
}

bool SleepingAudioBackend::IsPlaying(VoiceId voice, double now) { return inner_->IsPlaying(voice, now); }

}  // namespace engine::web
