// The game's sound table in the built scene, and the driver's `sounds` report of what was asked.
#include <gtest/gtest.h>

#include <set>

#include "game/audio/SoundManager.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/Vibration.h"
#include "platform/headless/Driver.h"
#include "platform/store/KeyValueStore.h"
#include "scene/GameScene.h"

namespace {

using Json = nlohmann::ordered_json;
using Type = InteractibleAudioType;

// Plays sounds through the scene's sound manager and checks both the clips behind them and the log
// of calls the driver returns. SetUp installs the audio back end and store before building the
// scene, then runs one frame before fetching the manager. Asking for the log also empties it, so a
// test first discards what start-up left there.
class SoundTableTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::AudioBackend::SetCurrent(nullptr);  // a fresh silent back end
    engine::KeyValueStore::SetCurrent(store.get());
    // The scene handle is a temporary; the world and the extended driver carry on without it.
    scene::GameScene::Build(world, scene::GameOptions{}).ExtendDriver(driver);
    world.Step();
    sound = SoundManager::Instance();
    // A fatal failure here keeps the test body from running with a null manager.
    ASSERT_NE(sound, nullptr);
  }
  void TearDown() override { engine::KeyValueStore::SetCurrent(nullptr); }

  Json Ask(const std::string& line) { return Json::parse(driver.Execute(line)); }

  std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenInMemory();
  engine::World world;
  engine::headless::Driver driver;
  SoundManager* sound = nullptr;
};

TEST_F(SoundTableTest, EverySoundTheGamePlaysHasItsOwnClip) {
  const Type played[] = {Type::Sound_2, Type::Sound_3,  Type::Sound_4,  Type::Piano_02,
                         Type::Piano_03, Type::Piano_05, Type::Backround};
  std::set<std::string> clips;
  for (Type type : played) {
    sound->PlaySound(type, 0.0f, 0.0f, 1.0f, type == Type::Backround, 0);
    const auto source = sound->GetSound(type, 0.0f);
    ASSERT_TRUE(source) << InteractibleAudioTypeName(type);
    EXPECT_GT(source->clip->Length(), 0.05) << InteractibleAudioTypeName(type);
    // The set drops repeated names, so its size reaches seven only if all the clips differ.
    clips.insert(source->clip->Name());
  }
  EXPECT_EQ(clips.size(), std::size(played)) << "each sound is distinct";
  EXPECT_EQ(sound->InteractibleSounds.size(), std::size(played)) << "sounds never played have no row";
}

TEST_F(SoundTableTest, SoundsReportsTheCallsSinceTheLastReportInOrder) {
  Ask("sounds");  // whatever start-up played
  // The third value is vibration: at 1 the request for 10 vibrates, and at 0 the later request for
  // 50 is logged but does not.
  sound->SetSliderValues(0.5f, 0.25f, 1.0f);
  sound->PlaySound(Type::Sound_3, 0.0f, 0.898f, 0.25f, false, 10);
  sound->PlaySound(Type::Backround, 0.0f, 0.0f, 0.5f, true, 0);
  sound->StopSound(Type::Backround, 0.0f);
  sound->SetSliderValues(0.5f, 0.25f, 0.0f);
  sound->PlaySound(Type::Piano_02, 0.0f, 0.0f, 0.25f, false, 50);
  // Volumes are logged as requested: 0.25 and 0.5 stay unscaled by the sliders at 0.5 and 0.25. A
  // stop has no volume, pitch or loop, hence the nulls.
  EXPECT_EQ(Ask("sounds"), Json::parse(R"({"ok":true,"sounds":[
      {"op":"play","sound":"Sound_3","volume":0.25,"pitch":0.898,"loop":false,"vibrate":10,"vibrated":true},
      {"op":"play","sound":"Backround","volume":0.5,"pitch":0.0,"loop":true,"vibrate":0,"vibrated":false},
      {"op":"stop","sound":"Backround","volume":null,"pitch":null,"loop":null,"vibrate":0,"vibrated":false},
      {"op":"play","sound":"Piano_02","volume":0.25,"pitch":0.0,"loop":false,"vibrate":50,"vibrated":false}]})"));
  EXPECT_EQ(Ask("sounds"), Json::parse(R"({"ok":true,"sounds":[]})"));
  // The command takes no argument, and an extra word makes it fail.
  EXPECT_FALSE(Ask("sounds now")["ok"]);
}

}  // namespace
