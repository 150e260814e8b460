#include "platform/audio/AudioClip.h"

#include "platform/base/ThreadStart.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), samples_(std::move(samples)) {}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, int channels, int sampleRate,
                                                   std::vector<float> samples) {
  if ((channels != 1 && channels != 2) || sampleRate <= 0) return nullptr;
  if (samples.size() % static_cast<std::size_t>(channels) != 0) return nullptr;
  return std::make_shared<const AudioClip>(std::move(name), channels, sampleRate, std::move(samples));
}

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::shared_future<std::vector<float>> pending)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), pending_(std::move(pending)) {}

std::shared_ptr<const AudioClip> AudioClip::Deferred(std::string name, int channels, int sampleRate,
                                                     std::function<std::vector<float>()> render) {
  if ((channels != 1 && channels != 2) || sampleRate <= 0 || !render) return nullptr;
  // The last owner of the shared state waits for the worker, so no thread outlives the clip.
  // When no thread can start, the samples are made by the first reader instead.
  auto make = [channels, render = std::move(render)]() -> std::vector<float> {
    try {
      std::vector<float> samples = render();
      if (samples.size() % static_cast<std::size_t>(channels) == 0) return samples;
    } catch (...) {
      // A sound that cannot be made stays silent; the game goes on without it.
    }
    return {};
  };
  const auto policy = CanStartThreads() ? std::launch::async : std::launch::deferred;
  std::shared_future<std::vector<float>> pending = std::async(policy, std::move(make)).share();
  return std::make_shared<const AudioClip>(std::move(name), channels, sampleRate, std::move(pending));
}

std::shared_ptr<const AudioClip> AudioClip::FromInt16(std::string name, int channels, int sampleRate,
                                                      const std::vector<std::int16_t>& samples) {
  std::vector<float> converted(samples.size());
  std::transform(samples.begin(), samples.end(), converted.begin(),
                 [](std::int16_t s) { return static_cast<float>(s) / 32768.0f; });
  return Create(std::move(name), channels, sampleRate, std::move(converted));
}

std::vector<std::int16_t> AudioClip::ToInt16() const {
  const std::vector<float>& samples = Samples();
  std::vector<std::int16_t> out(samples.size());
  std::transform(samples.begin(), samples.end(), out.begin(), [](float s) {
    // NaN would make the cast undefined; treat it as silence.
    const float clamped = std::isnan(s) ? 0.0f : std::clamp(s, -1.0f, 1.0f);
    return static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
  });
  return out;
}

}  // namespace engine
