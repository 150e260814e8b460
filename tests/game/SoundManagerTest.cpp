// The sound manager's three sliders, the live settings of the game.
#include <gtest/gtest.h>

#include "game/audio/SoundManager.h"
#include "platform/core/World.h"

namespace {

TEST(SoundManagerTest, SetsTheThreeSlidersInOrder) {
  engine::World world;
  auto sound = world.CreateObject("Sound")->AddComponent<SoundManager>();
  std::vector<std::string> changed;
  for (auto [field, name] :
       {std::pair{&SoundManager::MusicSlider, "music"}, std::pair{&SoundManager::EffectsSlider, "effects"},
        std::pair{&SoundManager::VibrationSlider, "vibration"}}) {
    auto slider = world.CreateObject(name)->AddComponent<engine::Slider>();
    slider->OnValueChanged().AddListener([&changed, name = std::string(name)](float) { changed.push_back(name); });
    (*sound).*field = slider;
  }
  sound->SetSliderValues(0.3f, 0.6f, 1.0f);
  EXPECT_FLOAT_EQ(sound->MusicSlider->Value(), 0.3f);
  EXPECT_FLOAT_EQ(sound->EffectsSlider->Value(), 0.6f);
  EXPECT_FLOAT_EQ(sound->VibrationSlider->Value(), 1.0f);
  EXPECT_EQ(changed, (std::vector<std::string>{"music", "effects", "vibration"}));
}

TEST(SoundManagerTest, MissingSlidersAreSkippedAndTheNewestManagerIsTheInstance) {
  engine::World world;
  auto first = world.CreateObject("First")->AddComponent<SoundManager>();
  first->SetSliderValues(1.0f, 1.0f, 1.0f);
  auto second = world.CreateObject("Second")->AddComponent<SoundManager>();
  EXPECT_EQ(SoundManager::Instance(), second.Get());
}

}  // namespace
