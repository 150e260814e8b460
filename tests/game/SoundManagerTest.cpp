// The sound manager: its three sliders, the pool of 50 sources, and playing, stopping and
// finding sounds, counted to the frame on the simulated clock with the silent back end.
#include <gtest/gtest.h>

#include "game/audio/SoundManager.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/Vibration.h"
#include "platform/base/Log.h"
#include "platform/core/World.h"

namespace {

using Type = InteractibleAudioType;

// A mono clip of exactly that many seconds.
std::shared_ptr<const engine::AudioClip> ClipOf(double seconds, const std::string& name) {
  // At 6000 samples a second, 0.5 s becomes 3000 samples, so lengths used here are exact and frame
  // counts can be predicted.
  return engine::AudioClip::Create(name, 1, 6000, std::vector<float>(static_cast<std::size_t>(seconds * 6000), 0.1f));
}

// These tests play sounds from a small table of rows and watch the manager's 50 sources frame by
// frame. A play looks up the row, takes the first free source and may vibrate; finding and
// stopping search the playing sources by clip name. The current audio back end and the list of
// vibration calls are shared by the whole program, so SetUp prepares both and TearDown removes the
// back end. FramesUntilSilent turns the length of a sound into a frame count.
class SoundPoolTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::AudioBackend::SetCurrent(std::make_unique<engine::NullAudioBackend>());
    // Vibration calls are recorded globally, so those left by an earlier test are cleared before
    // counting.
    engine::Vibration::ClearCalls();
    auto object = world.CreateObject("SoundManager");
    sound = object->AddComponent<SoundManager>();
    // Only two sliders are made. EffectsSlider stays unset, so the playing tests also show that
    // sounds play without it.
    for (auto [field, name] : {std::pair{&SoundManager::MusicSlider, "MusicSlider"},
                               std::pair{&SoundManager::VibrationSlider, "VibrationSlider"}}) {
      (*sound).*field = world.CreateObject(name)->AddComponent<engine::Slider>();
    }
    // Vibration happens only with this slider at 1, so it is raised here for tests that count
    // vibrations.
    sound->VibrationSlider->SetValue(1.0f);
    // The last number in a row is its pitch. Sound_3 has 1.5 so that falling back to the row can
    // be told from a normal pitch of 1.
    sound->InteractibleSounds = {
        {Type::Sound_3, ClipOf(0.5, "click"), 1.0f, 1.5f},
        {Type::Backround, ClipOf(1.0, "loop"), 1.0f, 1.0f},
        {Type::Piano_05, ClipOf(2.0, "tune"), 1.0f, 1.0f},
    };
    world.Step();  // Start: the music slider handler is subscribed
  }
  void TearDown() override { engine::AudioBackend::SetCurrent(nullptr); }

  // Frames stepped until GetSound(type) finds nothing (limit + 1 when it never ends).
  int FramesUntilSilent(Type type, int limit = 1000) {
    // The check follows each step, so the result is the frame in which the sound ended. A sound
    // that is already silent gives 1, not 0.
    for (int frames = 1; frames <= limit; ++frames) {
      world.Step();
      if (!sound->GetSound(type, 0.0f)) return frames;
    }
    return limit + 1;
  }
  int PlayingCount() const {
    int playing = 0;
    for (const auto& source : sound->AudioSources()) playing += source->IsPlaying() ? 1 : 0;
    return playing;
  }

  engine::World world;
  engine::Ref<SoundManager> sound;
};

TEST_F(SoundPoolTest, FiftySilentPositionalSourcesOnTheManagersObject) {
  const auto& pool = sound->AudioSources();
  ASSERT_EQ(pool.size(), 50u);
  // The sources are also read back from the object itself, to show that the pool keeps them in the
  // order they were added.
  const auto onObject = sound->Object()->GetComponents<engine::AudioSource>();
  ASSERT_EQ(onObject.size(), 50u);
  for (std::size_t i = 0; i < pool.size(); ++i) {
    EXPECT_EQ(pool[i].Get(), onObject[i].Get()) << "index order";
    EXPECT_FALSE(pool[i]->playOnAwake);
    EXPECT_FLOAT_EQ(pool[i]->spatialBlend, 1.0f);
    EXPECT_FLOAT_EQ(pool[i]->dopplerLevel, 0.0f);
  }
  EXPECT_EQ(PlayingCount(), 0);
}

TEST_F(SoundPoolTest, PositivePitchReplacesTheRowsPitchAndSetsTheLength) {
  struct Case {
    float pitch;
    float playedPitch;
    int frames;  // 0.5 s clip
  };
  // Frames are clip length over pitch times 60, rounded up. A pitch of 0 or -1 falls back to the
  // row: 0.5 / 1.5 * 60 = 20. For 0.898 the result is 33.4, so the sound ends in frame 34.
  for (const Case& c : {Case{0.0f, 1.5f, 20}, Case{-1.0f, 1.5f, 20}, Case{1.003f, 1.003f, 30}, Case{2.0f, 2.0f, 15},
                        Case{0.898f, 0.898f, 34}}) {
    sound->PlaySound(Type::Sound_3, 0.0f, c.pitch, 0.7f, false, 0);
    const auto source = sound->GetSound(Type::Sound_3, 0.0f);
    ASSERT_TRUE(source) << c.pitch;
    // The previous case has played to its end, so source 0 is free again each time.
    EXPECT_EQ(source.Get(), sound->AudioSources()[0].Get()) << "the first free source";
    EXPECT_FLOAT_EQ(source->pitch, c.playedPitch);
    EXPECT_FLOAT_EQ(source->volume, 0.7f);
    EXPECT_FLOAT_EQ(source->reverbZoneMix, 5.0f);
    EXPECT_FALSE(source->loop);
    EXPECT_EQ(FramesUntilSilent(Type::Sound_3), c.frames) << "pitch " << c.pitch;
  }
  sound->PlaySound(Type::Sound_3, 0.25f, 0.0f, 1.0f, false, 0);  // a delay counts as playing
  // The delay of 0.25 s adds 15 frames to the 20 of the clip at its row's pitch of 1.5.
  EXPECT_EQ(FramesUntilSilent(Type::Sound_3), 15 + 20);
}

TEST_F(SoundPoolTest, TheFiftyFirstSoundIsDroppedWithoutVibration) {
  // Looping sounds never end by themselves, so all 50 sources stay taken.
  for (int i = 0; i < 50; ++i) sound->PlaySound(Type::Sound_3, 0.0f, 0.0f, 1.0f, true, 10);
  EXPECT_EQ(PlayingCount(), 50);
  EXPECT_EQ(engine::Vibration::Calls().size(), 50u);
  engine::LogCapture log;
  sound->PlaySound(Type::Piano_05, 0.0f, 0.0f, 1.0f, false, 50);
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"No source available"});
  // The refused sound asked for a vibration of 50, yet the count stays where it was: a sound that
  // finds no source does not vibrate either.
  EXPECT_EQ(engine::Vibration::Calls().size(), 50u);
  EXPECT_FALSE(sound->GetSound(Type::Piano_05, 0.0f));

  sound->AudioSources()[7]->Stop();  // a freed source is taken again, the first free one
  sound->PlaySound(Type::Piano_05, 0.0f, 0.0f, 1.0f, false, 0);
  EXPECT_EQ(sound->GetSound(Type::Piano_05, 0.0f).Get(), sound->AudioSources()[7].Get());
}

TEST_F(SoundPoolTest, VibratesOnlyWithTheSliderAtExactlyOne) {
  struct Case {
    float slider;
    std::int64_t vibrate;
    bool vibrates;
  };
  // The first three cases vary the slider, the last two the duration. Zero and negative durations
  // are ignored even when the slider is at 1.
  for (const Case& c : {Case{1.0f, 10, true}, Case{0.99f, 10, false}, Case{0.0f, 50, false}, Case{1.0f, 0, false},
                        Case{1.0f, -5, false}}) {
    engine::Vibration::ClearCalls();
    sound->VibrationSlider->SetValue(c.slider);
    sound->PlaySound(Type::Sound_3, 0.0f, 0.0f, 1.0f, false, c.vibrate);
    EXPECT_EQ(engine::Vibration::Calls(), c.vibrates ? std::vector<std::int64_t>{c.vibrate} : std::vector<std::int64_t>{})
        << "slider " << c.slider << " vibrate " << c.vibrate;
  }
  engine::Vibration::ClearCalls();
  engine::LogCapture log;
  // The table has no row for Sound_1. It gives the same log line as a full pool, so the line alone
  // does not tell the two causes apart.
  sound->PlaySound(Type::Sound_1, 0.0f, 0.0f, 1.0f, false, 10);  // no row: dropped, no vibration
  EXPECT_TRUE(log.Contains("No source available"));
  EXPECT_TRUE(engine::Vibration::Calls().empty());
}

TEST_F(SoundPoolTest, RowsSharingAClipNameStopAndFindEachOther) {
  // The two clips differ in length but share a name. Sources are searched by clip name, so the two
  // types cannot be told apart once they play.
  sound->InteractibleSounds.push_back({Type::Sound_5, ClipOf(1.0, "shared"), 1.0f, 1.0f});
  sound->InteractibleSounds.push_back({Type::Sound_6, ClipOf(3.0, "shared"), 1.0f, 1.0f});
  sound->PlaySound(Type::Sound_5, 0.0f, 0.0f, 1.0f, true, 0);
  sound->PlaySound(Type::Sound_6, 0.0f, 0.0f, 1.0f, true, 0);
  sound->PlaySound(Type::Backround, 0.0f, 0.0f, 1.0f, true, 0);
  EXPECT_EQ(sound->GetSound(Type::Sound_6, 0.0f).Get(), sound->AudioSources()[0].Get()) << "the Sound_5 source";
  // Stopping does not end at the first match: both sources with the shared name fall silent, and
  // only the background loop is left.
  sound->StopSound(Type::Sound_5, 0.0f);
  EXPECT_FALSE(sound->GetSound(Type::Sound_5, 0.0f));
  EXPECT_FALSE(sound->GetSound(Type::Sound_6, 0.0f));
  EXPECT_EQ(PlayingCount(), 1) << "other sounds play on";
  sound->StopSound(Type::Sound_1, 0.0f);  // no row: nothing happens
  EXPECT_EQ(PlayingCount(), 1);
}

TEST_F(SoundPoolTest, ALoopPlaysUntilStoppedAndOnlyItFollowsTheMusicSlider) {
  sound->PlaySound(Type::Piano_05, 0.0f, 0.0f, 0.5f, false, 0);
  // Slider changes reach only the playing background loop. The tune keeps the volume it was
  // started with.
  sound->MusicSlider->SetValue(0.3f);  // only a tune plays: it keeps its volume
  EXPECT_FLOAT_EQ(sound->GetSound(Type::Piano_05, 0.0f)->volume, 0.5f);

  sound->PlaySound(Type::Backround, 0.0f, 0.0f, 0.5f, true, 0);
  const auto loop = sound->GetSound(Type::Backround, 0.0f);
  ASSERT_TRUE(loop);
  EXPECT_TRUE(loop->loop);
  sound->MusicSlider->SetValue(0.2f);
  EXPECT_FLOAT_EQ(loop->volume, 0.2f);
  EXPECT_FLOAT_EQ(sound->GetSound(Type::Piano_05, 0.0f)->volume, 0.5f);

  // No frame has been stepped since the tune began, so its full 2 s, or 120 frames, still lie
  // ahead.
  EXPECT_EQ(FramesUntilSilent(Type::Piano_05), 120) << "the tune ends after its 2 s";
  // Ten seconds are ten rounds of the 1 s clip, after which the loop must still be on the same
  // source.
  world.StepFrames(600);
  EXPECT_EQ(sound->GetSound(Type::Backround, 0.0f).Get(), loop.Get());
  sound->StopSound(Type::Backround, 0.0f);
  EXPECT_FALSE(loop->IsPlaying());
  EXPECT_FALSE(sound->GetSound(Type::Backround, 0.0f));
  sound->MusicSlider->SetValue(0.9f);  // nothing to follow now
  // The stopped source keeps its last volume of 0.2, which shows that the slider no longer reaches
  // it.
  EXPECT_FLOAT_EQ(loop->volume, 0.2f);
}

TEST_F(SoundPoolTest, AnnouncesEveryCallAsAsked) {
  std::vector<SoundCall> calls;
  sound->OnSoundCall().AddListener([&calls](const SoundCall& call) { calls.push_back(call); });
  // With the slider at 0 the first call asks for a vibration that does not happen. The
  // announcement carries the two separately: vibrate holds the 10 asked for, vibrated whether it
  // took place.
  sound->VibrationSlider->SetValue(0.0f);
  sound->PlaySound(Type::Sound_3, 0.0f, 1.002f, 0.4f, false, 10);
  sound->VibrationSlider->SetValue(1.0f);
  sound->PlaySound(Type::Backround, 0.0f, 0.0f, 0.6f, true, 0);
  sound->StopSound(Type::Backround, 0.0f);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].op, SoundCall::Op::Play);
  EXPECT_EQ(calls[0].sound, Type::Sound_3);
  EXPECT_FLOAT_EQ(calls[0].pitch, 1.002f);
  EXPECT_FLOAT_EQ(calls[0].volume, 0.4f);
  EXPECT_EQ(calls[0].vibrate, 10);
  EXPECT_FALSE(calls[0].vibrated);
  EXPECT_TRUE(calls[1].loop);
  EXPECT_EQ(calls[2].op, SoundCall::Op::Stop);
  EXPECT_STREQ(InteractibleAudioTypeName(calls[2].sound), "Backround");
}

TEST(SoundManagerTest, SetsTheThreeSlidersInOrder) {
  engine::World world;
  auto sound = world.CreateObject("Sound")->AddComponent<SoundManager>();
  std::vector<std::string> changed;
  for (auto [field, name] :
       {std::pair{&SoundManager::MusicSlider, "music"}, std::pair{&SoundManager::EffectsSlider, "effects"},
        std::pair{&SoundManager::VibrationSlider, "vibration"}}) {
    auto slider = world.CreateObject(name)->AddComponent<engine::Slider>();
    // Each listener keeps its own copy of the name, because it is called after the loop has moved
    // on.
    slider->OnValueChanged().AddListener([&changed, name = std::string(name)](float) { changed.push_back(name); });
    (*sound).*field = slider;
  }
  // No frame has been stepped, so setting the sliders does not depend on the manager having
  // started.
  sound->SetSliderValues(0.3f, 0.6f, 1.0f);
  EXPECT_FLOAT_EQ(sound->MusicSlider->Value(), 0.3f);
  EXPECT_FLOAT_EQ(sound->EffectsSlider->Value(), 0.6f);
  EXPECT_FLOAT_EQ(sound->VibrationSlider->Value(), 1.0f);
  EXPECT_EQ(changed, (std::vector<std::string>{"music", "effects", "vibration"}));
}

TEST(SoundManagerTest, MissingSlidersAreSkippedAndTheNewestManagerIsTheInstance) {
  engine::World world;
  auto first = world.CreateObject("First")->AddComponent<SoundManager>();
  // None of the three sliders is set on this manager, so the call passes only if each missing one
  // is skipped.
  first->SetSliderValues(1.0f, 1.0f, 1.0f);
  auto second = world.CreateObject("Second")->AddComponent<SoundManager>();
  // The instance changes as soon as the second component is added, without a frame in between,
  // although the first manager still exists.
  EXPECT_EQ(SoundManager::Instance(), second.Get());
}

}  // namespace
