// Audio sources on the null back end: a source plays for the clip's length divided by its
// pitch, after its delay, counted on the simulated clock to the frame.

#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/NullAudioBackend.h"
#include "platform/base/Log.h"
#include "platform/core/World.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::Ref;
using engine::World;

// A mono clip of exactly that many seconds at 6000 samples a second.
std::shared_ptr<const AudioClip> ClipOf(double seconds, std::string name = "tone") {
  return AudioClip::Create(std::move(name), 1, 6000, std::vector<float>(static_cast<std::size_t>(seconds * 6000), 0.1f));
}

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::AudioBackend::SetCurrent(std::make_unique<engine::NullAudioBackend>());
    world.StepFrames(3);  // start somewhere other than time zero
    object = world.CreateObject("Speaker");
    source = object->AddComponent<AudioSource>();
    world.StepFrames(1);
  }
  void TearDown() override { engine::AudioBackend::SetCurrent(nullptr); }

  // Frames stepped until the source stops playing (limit + 1 when it never does).
  int FramesUntilSilent(int limit = 1000) {
    for (int frames = 1; frames <= limit; ++frames) {
      world.StepFrames(1);
      if (!source->IsPlaying()) return frames;
    }
    return limit + 1;
  }

  World world;
  Ref<engine::SceneObject> object;
  Ref<AudioSource> source;
};

TEST_F(AudioSourceTest, PlaysForClipLengthOverPitchAfterItsDelay) {
  struct Case {
    double clipSeconds;
    float pitch;
    float delay;
    int frames;
  };
  const std::vector<Case> cases = {
      {0.5, 1.0f, 0.0f, 30}, {0.5, 2.0f, 0.0f, 15},  {0.5, 0.5f, 0.0f, 60},  {1.0, 1.5f, 0.0f, 40},
      {0.5, 1.0f, 0.25f, 45}, {0.5, 2.0f, 1.0f, 75}, {0.01, 1.0f, 0.0f, 1}, {0.5, 1.0f, -1.0f, 30},
  };
  for (const auto& c : cases) {
    source->clip = ClipOf(c.clipSeconds);
    source->pitch = c.pitch;
    source->PlayDelayed(c.delay);
    EXPECT_TRUE(source->IsPlaying()) << "right after play, clip " << c.clipSeconds;
    EXPECT_EQ(FramesUntilSilent(), c.frames) << "clip " << c.clipSeconds << " pitch " << c.pitch << " delay " << c.delay;
  }
}

TEST_F(AudioSourceTest, LoopPlaysUntilStoppedAndStopIsImmediate) {
  source->clip = ClipOf(0.5);
  source->loop = true;
  source->Play();
  world.StepFrames(600);
  EXPECT_TRUE(source->IsPlaying());
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());

  source->loop = false;
  source->Play();
  world.StepFrames(10);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  source->Stop();  // a second stop is harmless
}

TEST_F(AudioSourceTest, PlayAgainRestartsFromTheBeginning) {
  source->clip = ClipOf(0.5);
  source->Play();
  world.StepFrames(20);
  source->Play();
  EXPECT_EQ(FramesUntilSilent(), 30);
}

TEST_F(AudioSourceTest, ChangesReachAPlayingVoiceOnTheNextFrame) {
  source->clip = ClipOf(1.0);
  source->Play();
  world.StepFrames(30);
  source->pitch = 2.0f;  // pushed at the next frame: 31/60 s played, 29/60 s left at double speed
  EXPECT_EQ(FramesUntilSilent(), 16);

  source->loop = true;
  source->pitch = 1.0f;
  source->Play();
  world.StepFrames(75);  // a quarter into the second pass
  source->loop = false;  // ends that pass: pushed 16/60 s into it, 44/60 s to go
  EXPECT_EQ(FramesUntilSilent(), 45);
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrWhileInactive) {
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  source->clip = ClipOf(0.0);
  source->Play();
  EXPECT_FALSE(source->IsPlaying());

  source->clip = ClipOf(0.5);
  source->loop = true;
  source->Play();
  object->SetActive(false);
  EXPECT_FALSE(source->IsPlaying()) << "deactivating the object silences it";
  engine::LogCapture log;
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(log.Contains("disabled audio source"));
}

TEST_F(AudioSourceTest, DestroyingTheObjectEndsItsVoice) {
  auto& backend = static_cast<engine::NullAudioBackend&>(engine::AudioBackend::Current());
  source->clip = ClipOf(0.5);
  source->loop = true;
  source->Play();
  EXPECT_EQ(backend.VoiceCount(), 1u);
  engine::Destroy(object);
  world.StepFrames(1);
  EXPECT_EQ(backend.VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenTheObjectBecomesActive) {
  auto other = world.CreateObject("Jingle");
  other->SetActive(false);
  auto jingle = other->AddComponent<AudioSource>();
  jingle->clip = ClipOf(0.5);
  jingle->playOnAwake = true;
  EXPECT_FALSE(jingle->IsPlaying());
  other->SetActive(true);
  EXPECT_TRUE(jingle->IsPlaying());
}

TEST_F(AudioSourceTest, ACloneKeepsSettingsButIsSilent) {
  source->clip = ClipOf(0.5, "coin");
  source->volume = 0.3f;
  source->loop = true;
  source->Play();
  auto copy = world.Instantiate(object);
  auto copied = copy->GetComponent<AudioSource>();
  ASSERT_TRUE(copied);
  EXPECT_EQ(copied->clip->Name(), "coin");
  EXPECT_FLOAT_EQ(copied->volume, 0.3f);
  EXPECT_FALSE(copied->IsPlaying());
  EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
