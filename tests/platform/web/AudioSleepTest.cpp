/*
 * Checks when the audio device is put to sleep and woken, first on the bare timer and then through
 * a back end that wraps the null one. Time is simulated: frame numbers times kFrame stand for the
 * clock, so nothing waits. The wrapper's two callbacks append 's' or 'w' to a string, and
 * comparing that string checks both the order and the number of device changes.
 */
#include "platform/web/AudioSleep.h"
#include "platform/web/SleepingAudioBackend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/NullAudioBackend.h"

namespace {

using engine::web::AudioSleep;
using engine::web::SleepingAudioBackend;

constexpr double kFrame = 1.0 / 60;

TEST(AudioSleep, SleepsAfterSecondsOfSilenceAndWakesOnceAtTheNextTouchOrSound) {
  AudioSleep sleep;
  int frame = 0;
  // Carries on from the shared frame counter and returns without advancing it, so frame still
  // names the frame that fell asleep. Gives -1 if nothing sleeps before frame 6000.
  auto firstSleep = [&](bool playing) {
    for (; frame < 6000; ++frame) {
      if (sleep.AfterFrame(frame * kFrame, playing)) return frame;
    }
    return -1;
  };
  EXPECT_EQ(firstSleep(false), static_cast<int>(AudioSleep::kQuietSeconds * 60)) << "silent from the start";
  EXPECT_FALSE(sleep.AfterFrame(++frame * kFrame, false)) << "asked once";
  EXPECT_TRUE(sleep.Wake(frame * kFrame));
  EXPECT_FALSE(sleep.Wake(frame * kFrame)) << "woken already";
  const int woke = frame;
  EXPECT_EQ(firstSleep(false), woke + static_cast<int>(AudioSleep::kQuietSeconds * 60)) << "counted from the wake";
  sleep.Wake(frame * kFrame);
  for (int end = frame + 600; frame < end; ++frame) {
    EXPECT_FALSE(sleep.AfterFrame(frame * kFrame, true)) << "music keeps it awake";
  }
  const int musicEnded = frame;
  // The loop left frame one past the last frame with music, and silence counts from that last one,
  // hence the minus one.
  EXPECT_EQ(firstSleep(false), musicEnded - 1 + static_cast<int>(AudioSleep::kQuietSeconds * 60));
}

// A back end over the null one, counting what it does to the device.
struct Sleeping {
  std::string device;
  engine::NullAudioBackend* inner;
  SleepingAudioBackend backend;

  // Members initialise in declaration order, so inner takes the raw pointer before the move hands
  // ownership to backend. The callbacks hold this, so a Sleeping must stay where it was built.
  explicit Sleeping(std::unique_ptr<engine::NullAudioBackend> null = std::make_unique<engine::NullAudioBackend>())
      : inner(null.get()), backend(std::move(null), [this] { device += 's'; }, [this] { device += 'w'; }) {}

  // Frames from first to last (inclusive), after-frame each.
  void Frames(int first, int last) {
    for (int frame = first; frame <= last; ++frame) {
      backend.Update(frame * kFrame);
      backend.AfterFrame(frame * kFrame);
    }
  }
};

std::shared_ptr<const engine::AudioClip> Clip(double seconds) {
  // The samples are all zero, yet such a clip still keeps the device awake: a playing voice
  // counts, not its loudness.
  return engine::AudioClip::Create("click", 1, 1000, std::vector<float>(static_cast<std::size_t>(seconds * 1000)));
}

TEST(SleepingAudioBackend, TheDeviceWakesBeforeAVoiceStartsAndSleepsOnlyOnceEveryVoiceHasEnded) {
  Sleeping audio;
  audio.Frames(0, 180);
  EXPECT_EQ(audio.device, "s");
  // A delayed one-second clip asked for while asleep: the device wakes first.
  const engine::VoiceId voice = audio.backend.Play(Clip(1.0), {}, 181 * kFrame + 1.0, 181 * kFrame);
  EXPECT_EQ(audio.device, "sw");
  EXPECT_TRUE(audio.backend.IsPlaying(voice, 181 * kFrame));
  // It sounds from a second after frame 181 to two seconds after (frame 301); the silence counts
  // from the last frame it played in.
  audio.Frames(181, 300 + 179);
  EXPECT_EQ(audio.device, "sw") << "waiting for the delay and playing keep it awake";
  // Frame 480 is 180 frames, three seconds, after frame 300.
  audio.Frames(300 + 180, 300 + 180);
  EXPECT_EQ(audio.device, "sws");
  EXPECT_EQ(audio.backend.Name(), "null");
}

TEST(SleepingAudioBackend, ALoopKeepsItAwakeUntilStoppedAndATouchWakesIt) {
  Sleeping audio;
  engine::VoiceSettings looping;
  looping.loop = true;
  const engine::VoiceId music = audio.backend.Play(Clip(0.5), looping, 0.0, 0.0);
  audio.Frames(0, 600);
  EXPECT_EQ(audio.device, "") << "music under play";
  audio.backend.Stop(music);
  audio.Frames(601, 601 + 180);
  EXPECT_EQ(audio.device, "s");
  audio.backend.Wake(800 * kFrame);
  audio.backend.Play(Clip(0.1), {}, 800 * kFrame, 800 * kFrame);
  EXPECT_EQ(audio.device, "sw") << "the touch woke it; the sound it asked for finds it awake";
  // The stopped loop is gone from the wrapped back end; only the new click is left.
  EXPECT_EQ(audio.inner->VoiceCount(), 1u);
}

}  // namespace
