/*
 * Checks audio clips from their samples up to files on disk. Clips are built from floats, from
 * 16-bit values or from a function that delivers the samples later, and are then compared by
 * layout, length and converted samples. A layout that cannot be played gives null at creation,
 * while a deferred function that fails leaves a clip with no frames. The file tests write a wave
 * file with libsndfile and load it back, or expect an error that names the path.
 */
#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/audio/AudioClipFile.h"
#include "support/ScratchDirectory.h"

namespace {

using engine::AudioClip;

TEST(AudioClip, RejectsLayoutsNoSourceCanPlay) {
  EXPECT_EQ(AudioClip::Create("x", 3, 44100, {}), nullptr);
  EXPECT_EQ(AudioClip::Create("x", 1, 0, {}), nullptr);
  EXPECT_EQ(AudioClip::Create("x", 2, 44100, {0.1f, 0.2f, 0.3f}), nullptr);
  auto stereo = AudioClip::Create("x", 2, 4, {0.f, 0.f, 1.f, 1.f, 0.f, 0.f});
  ASSERT_NE(stereo, nullptr);
  EXPECT_EQ(stereo->Frames(), 3u);
  EXPECT_DOUBLE_EQ(stereo->Length(), 0.75);
}

// The two directions scale differently. Going out, values are clamped to 1 and multiplied by
// 32767, so -2.0 gives -32767 and 0.5 gives 16383.5, rounded to 16384. Coming in, they are divided
// by 32768, so -32768 is exactly -1.
TEST(AudioClip, Int16ConversionClampsAndKeepsSilenceForNaN) {
  auto clip = AudioClip::Create("x", 1, 8, {2.0f, -2.0f, 0.5f, std::nanf("")});
  EXPECT_EQ(clip->ToInt16(), (std::vector<std::int16_t>{32767, -32767, 16384, 0}));
  auto back = AudioClip::FromInt16("y", 1, 8, {-32768, 0, 16384});
  EXPECT_EQ(back->Samples(), (std::vector<float>{-1.0f, 0.0f, 0.5f}));
}

TEST(AudioClip, DeferredClipHasTheWorkersSamplesOrStaysSilent) {
  auto made = AudioClip::Deferred("tune", 2, 4, [] { return std::vector<float>{0.f, 0.f, 0.5f, -0.5f}; });
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Name(), "tune");
  EXPECT_EQ(made->Channels(), 2);
  EXPECT_EQ(made->SampleRate(), 4);
  EXPECT_EQ(made->Samples(), (std::vector<float>{0.f, 0.f, 0.5f, -0.5f}));
  EXPECT_EQ(made->Frames(), 2u);
  EXPECT_DOUBLE_EQ(made->Length(), 0.5);
  EXPECT_EQ(made->ToInt16(), (std::vector<std::int16_t>{0, 0, 16384, -16384}));

  // Half a frame, or a render that fails: a clip no source plays.
  auto ragged = AudioClip::Deferred("ragged", 2, 4, [] { return std::vector<float>{0.1f, 0.2f, 0.3f}; });
  // The return type is spelled out because a body that only throws would be deduced as void. The
  // exception must not reach the caller.
  auto failed = AudioClip::Deferred("failed", 1, 4, []() -> std::vector<float> { throw std::runtime_error("no"); });
  for (const auto& clip : {ragged, failed}) {
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Frames(), 0u) << clip->Name();
  }
  EXPECT_EQ(AudioClip::Deferred("x", 3, 44100, [] { return std::vector<float>{}; }), nullptr);
  EXPECT_EQ(AudioClip::Deferred("x", 1, 0, [] { return std::vector<float>{}; }), nullptr);
  EXPECT_EQ(AudioClip::Deferred("x", 1, 44100, nullptr), nullptr);
}

TEST(AudioClipFile, LoadsWhatLibsndfileWrote) {
  const testsupport::ScratchDirectory scratch("glossring-audio");
  const std::filesystem::path file = scratch.Path() / "chime.wav";
  const std::vector<float> written = {0.0f, 0.5f, -0.5f, 0.25f, 1.0f, -1.0f};
  SF_INFO info{};
  info.samplerate = 22050;
  info.channels = 2;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
  ASSERT_NE(out, nullptr) << sf_strerror(nullptr);
  ASSERT_EQ(sf_writef_float(out, written.data(), 3), 3);
  // Closing finishes the file; it has to come before the load.
  sf_close(out);

  auto loaded = engine::LoadAudioClip(file);
  ASSERT_TRUE(loaded.ok()) << loaded.error().ToString();
  const auto& clip = *loaded.value();
  EXPECT_EQ(clip.Name(), file.stem().string());
  EXPECT_EQ(clip.Channels(), 2);
  EXPECT_EQ(clip.SampleRate(), 22050);
  ASSERT_EQ(clip.Samples().size(), written.size());
  // The tolerance is two 16-bit steps of 1/32768, room for the rounding on both ways.
  for (std::size_t i = 0; i < written.size(); ++i) EXPECT_NEAR(clip.Samples()[i], written[i], 1.0 / 16384) << i;
}

TEST(AudioClipFile, MissingOrUnreadableFilesAreErrorsNamingThem) {
  const testsupport::ScratchDirectory scratch("glossring-audio");
  const std::filesystem::path garbage = scratch.Path() / "garbage.wav";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // load.
  std::ofstream(garbage) << "RIFF but not really a wave file";
  const std::filesystem::path missing = scratch.Path() / "missing.wav";
  for (const auto& path : {garbage, missing}) {
    auto loaded = engine::LoadAudioClip(path);
    ASSERT_FALSE(loaded.ok()) << path;
    EXPECT_NE(loaded.error().message.find(path.string()), std::string::npos) << loaded.error().message;
  }
}

}  // namespace
