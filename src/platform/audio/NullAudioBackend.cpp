/*
 * Plays nothing but keeps time for each voice, so callers see sounds start and end as if they were
 * heard. A voice stores the clip seconds played up to settledAt; Finished projects from there to
 * now, and Settle moves that point forward. Finished voices are erased by Update or by the
 * IsPlaying call that notices them.
 */
#include "platform/audio/NullAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Frame times are sums of 1/60; a voice due to end on a frame boundary ends on that frame.
constexpr double kTolerance = 1e-9;

double EffectivePitch(float pitch) { return std::max(pitch, VoiceSettings::kMinimumPitch); }

}  // namespace

VoiceId NullAudioBackend::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings,
                               double startTime, double now) {
  if (!clip || clip->Frames() == 0) return 0;
  Voice voice;
  voice.length = clip->Length();
  voice.startTime = std::max(startTime, now);
  // Counting from the start time means a delay adds no playing time.
  voice.settledAt = voice.startTime;
  voice.pitch = EffectivePitch(settings.pitch);
  voice.loop = settings.loop;
  const VoiceId id = NextVoiceId();
  voices_.emplace(id, voice);
  return id;
}

void NullAudioBackend::Apply(VoiceId id, const VoiceSettings& settings, double now) {
  const auto found = voices_.find(id);
  if (found == voices_.end()) return;
  Voice& voice = found->second;
  // Must run before the new values are stored, so the time already passed counts at the old pitch
  // and loop flag. A 2-second clip at pitch 1 for 1 second, then at pitch 2, has half a second
  // left.
  Settle(voice, now);
  voice.pitch = EffectivePitch(settings.pitch);
  voice.loop = settings.loop;
}

void NullAudioBackend::Stop(VoiceId id) { voices_.erase(id); }

bool NullAudioBackend::IsPlaying(VoiceId id, double now) {
  const auto found = voices_.find(id);
  if (found == voices_.end()) return false;
  if (!Finished(found->second, now)) return true;
  voices_.erase(found);
  return false;
}

void NullAudioBackend::Update(double now) {
  std::erase_if(voices_, [&](const auto& entry) { return Finished(entry.second, now); });
}

void NullAudioBackend::Settle(Voice& voice, double now) {
  // Covers a voice still in its delay and a second call in the same frame.
  if (now <= voice.settledAt) return;
  // Adds clip seconds, not game seconds. For a looping 2-second clip, 4.5 played seconds wrap to
  // 0.5 below.
  voice.played += (now - voice.settledAt) * voice.pitch;
  voice.settledAt = now;
  // A loop keeps only its place in the current pass, so turning looping off ends that pass.
  if (voice.loop && voice.length > 0.0) voice.played = std::fmod(voice.played, voice.length);
}

// Works on a projection and leaves the voice unchanged. A looping voice has no end, so only Stop
// removes it, or Apply clearing the flag lets it run out.
bool NullAudioBackend::Finished(const Voice& voice, double now) {
  if (voice.loop) return false;
  const double playedByNow = voice.played + std::max(0.0, now - voice.settledAt) * voice.pitch;
  return playedByNow >= voice.length - kTolerance;
}

}  // namespace engine
