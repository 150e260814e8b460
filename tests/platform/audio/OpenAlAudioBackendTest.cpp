// The device back end, on OpenAL Soft's own silent output so the test needs no sound card.
// Only what does not depend on mixing speed is checked.

#include "platform/audio/OpenAlAudioBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/base/Log.h"

namespace {

TEST(OpenAlAudioBackend, PlaysStopsAndHoldsDelayedVoices) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  engine::LogCapture log;
  auto backend = engine::OpenAlAudioBackend::OpenOrNull();
  ASSERT_NE(backend, nullptr);
  if (backend->Name() == "null") {
    // No OpenAL output at all here: the fallback is the silent back end and says so once.
    EXPECT_EQ(log.Lines().size(), 1u);
    GTEST_SKIP() << "OpenAL could not open even its null output";
  }
  EXPECT_TRUE(log.Lines().empty());

  // Two seconds of a quiet tone stand in for a music loop.
  std::vector<float> tone(88200);
  for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 0.2f * static_cast<float>(std::sin(static_cast<double>(i) * 0.05));
  auto music = engine::AudioClip::Create("tone", 1, 44100, std::move(tone));
  engine::VoiceSettings looping;
  looping.loop = true;
  const engine::VoiceId now = backend->Play(music, looping, 0.0, 0.0);
  const engine::VoiceId later = backend->Play(music, {}, 100.0, 0.0);
  ASSERT_NE(now, 0u);
  ASSERT_NE(later, 0u);
  EXPECT_NE(now, later);
  EXPECT_TRUE(backend->IsPlaying(now, 0.0));
  EXPECT_TRUE(backend->IsPlaying(later, 0.0)) << "a voice waiting for its delay counts as playing";
  backend->Apply(now, engine::VoiceSettings{0.2f, 1.5f, true, 1.0f, 0.0f, 5.0f}, 0.1);
  backend->Update(0.1);
  EXPECT_TRUE(backend->IsPlaying(now, 0.1));

  backend->Stop(now);
  backend->Stop(later);
  EXPECT_FALSE(backend->IsPlaying(now, 0.2));
  EXPECT_FALSE(backend->IsPlaying(later, 0.2));
  backend->Stop(now);  // stopping twice, or an unknown voice, is ignored
  EXPECT_EQ(backend->Play(nullptr, {}, 0.0, 0.0), 0u);
  music.reset();
  backend->Update(0.3);  // frees the clip's buffer now that nothing holds it
}

}  // namespace
