/*
 * Loads a sound file through libsndfile: it opens the file, checks the header, reads all frames as
 * floats, cuts extra channels and lets AudioClip::Create make the clip. Each failure returns an
 * error that starts with the path, and the handle is closed on each of those paths once it is
 * open.
 */
#include "platform/audio/AudioClipFile.h"

#include <sndfile.h>

#include <cstddef>
#include <vector>

namespace engine {
namespace {

// Keeps the first two channels; a file of more is rare and two is all a source plays.
std::vector<float> DownToStereo(const std::vector<float>& interleaved, int channels, std::size_t frames) {
  std::vector<float> out(frames * 2);
  for (std::size_t f = 0; f < frames; ++f) {
    // With six channels, frame 1 reads samples 6 and 7 and writes them to 2 and 3.
    out[f * 2] = interleaved[f * static_cast<std::size_t>(channels)];
    out[f * 2 + 1] = interleaved[f * static_cast<std::size_t>(channels) + 1];
  }
  return out;
}

}  // namespace

Result<std::shared_ptr<const AudioClip>, AudioLoadError> LoadAudioClip(const std::filesystem::path& path) {
  const std::string name = path.string();
  SF_INFO info{};
  SNDFILE* file = sf_open(name.c_str(), SFM_READ, &info);
  // There is no handle to ask after a failed open, so the null argument fetches the library's last
  // open error.
  if (file == nullptr) return AudioLoadError{name + ": " + sf_strerror(nullptr)};
  const auto close = [&] { sf_close(file); };

  constexpr sf_count_t kMaxFrames = 48000LL * 60 * 30;  // half an hour is more than any clip needs
  // Checked before the buffer is sized, because these header values set the allocation; the cap is
  // 86,400,000 frames, whatever the file's rate.
  if (info.channels <= 0 || info.samplerate <= 0 || info.frames < 0 || info.frames > kMaxFrames) {
    close();
    return AudioLoadError{name + ": unsupported length, rate or channel count"};
  }
  std::vector<float> samples(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
  const sf_count_t read = sf_readf_float(file, samples.data(), info.frames);
  close();
  if (read < 0) return AudioLoadError{name + ": cannot read samples"};
  const auto frames = static_cast<std::size_t>(read);
  // A file can deliver fewer frames than its header promises; shrinking drops the unread zeros at
  // the end.
  samples.resize(frames * static_cast<std::size_t>(info.channels));

  int channels = info.channels;
  // Must come before Create, which refuses more than two channels.
  if (channels > 2) {
    samples = DownToStereo(samples, channels, frames);
    channels = 2;
  }
  auto clip = AudioClip::Create(path.stem().string(), channels, info.samplerate, std::move(samples));
  if (!clip) return AudioLoadError{name + ": unusable sample layout"};
  return clip;
}

}  // namespace engine
