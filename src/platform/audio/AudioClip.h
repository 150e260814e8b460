#pragma once
// A sound held in memory: interleaved float samples in [-1, 1], mono or stereo, with its rate
// and a name. Sources play clips and the sound table matches playing sources by clip name.
// Clips never change once made, so one clip can be shared by any number of sources.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  // A clip from interleaved float samples; null unless channels is 1 or 2, the rate is
  // positive and the samples fill whole frames.
  static std::shared_ptr<const AudioClip> Create(std::string name, int channels, int sampleRate,
                                                 std::vector<float> samples);
  // A clip whose samples render makes on a worker thread, starting now, so start-up need not wait
  // for sounds nobody hears yet; reading the samples waits for the worker. Null for a layout
  // Create refuses; samples that do not fill whole frames (or a render that throws) leave it
  // silent, with no frames.
  static std::shared_ptr<const AudioClip> Deferred(std::string name, int channels, int sampleRate,
                                                   std::function<std::vector<float>()> render);
  // The same from 16-bit samples.
  static std::shared_ptr<const AudioClip> FromInt16(std::string name, int channels, int sampleRate,
                                                    const std::vector<std::int16_t>& samples);

  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  int SampleRate() const { return sampleRate_; }
  const std::vector<float>& Samples() const { return pending_.valid() ? pending_.get() : samples_; }
  std::size_t Frames() const { return Samples().size() / static_cast<std::size_t>(channels_); }
  // Playing time at pitch 1, in seconds.
  double Length() const { return static_cast<double>(Frames()) / sampleRate_; }
  // The samples as 16-bit integers (clamped), for back ends that want them so.
  std::vector<std::int16_t> ToInt16() const;

  AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);
  AudioClip(std::string name, int channels, int sampleRate, std::shared_future<std::vector<float>> pending);

 private:
  std::string name_;
  int channels_;
  int sampleRate_;
  std::vector<float> samples_;
  // Set for a deferred clip: the worker's samples, which then stand in for samples_.
  std::shared_future<std::vector<float>> pending_;
};

}  // namespace engine
