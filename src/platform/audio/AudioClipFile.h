#pragma once
// Reads a sound file (WAV, FLAC, Ogg Vorbis, whatever libsndfile knows) into a clip named
// after the file's stem. Files with more than two channels are mixed down to stereo.

#include <filesystem>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioLoadError.h"
#include "platform/base/Result.h"

namespace engine {

// The clip in the file, or an error naming the file.
Result<std::shared_ptr<const AudioClip>, AudioLoadError> LoadAudioClip(const std::filesystem::path& path);

}  // namespace engine
