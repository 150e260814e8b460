// The whole game scene built in code: every screen and popup under its name, the language of
// the build on its labels, the chapter file chosen, and what the driver reports of it.
#include <gtest/gtest.h>

#include "game/audio/SoundManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/MainGameManager.h"
#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"
#include "game/play/WordCirlceController.h"
#include "scene/GameScene.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/LevelCompletePopupController.h"
#include "game/ui/LocationCompleteController.h"

namespace {

// One run of the game scene with an in-memory store and a driver.
struct SceneRun {
  // Members are constructed before this body runs, so the store declared below already exists here
  // and is current before a test can call Build.
  SceneRun() { engine::KeyValueStore::SetCurrent(store.get()); }
  // Runs before the members are destroyed, so the store stops being current while it still exists.
  ~SceneRun() { engine::KeyValueStore::SetCurrent(nullptr); }

  // Tests call this before Ask, because the scene extends the driver here. They see the scene
  // after one step, not as freshly built.
  scene::GameScene Build(const std::string& language, const std::string& chapters = {}) {
    scene::GameOptions options;
    options.language = language;
    options.chapters = chapters;
    scene::GameScene built = scene::GameScene::Build(world, options);
    built.ExtendDriver(driver);
    world.Step();
    return built;
  }

  // A reply that is not JSON makes parse throw, which GoogleTest reports as a failure of the
  // running test.
  nlohmann::ordered_json Ask(const std::string& line) { return nlohmann::ordered_json::parse(driver.Execute(line)); }

  // Declared first so that it is destroyed last, after the world and the driver.
  std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::OpenInMemory();
  engine::World world;
  engine::headless::Driver driver;
};

// GoogleTest makes a new fixture for each TEST_F, so each test starts with an empty store and its
// own world.
class GameSceneTest : public testing::Test, protected SceneRun {};

TEST_F(GameSceneTest, HoldsEveryScreenAndPopupUnderItsName) {
  scene::GameScene built = Build("en");
  const MainGameManager& game = *built.Game();
  // The Play row starts from a controller, so it takes the object that controller belongs to; the
  // other getters give the object itself.
  const std::pair<engine::Ref<engine::SceneObject>, const char*> named[] = {
      {game.MainMenu(), "MainMenu"},
      {game.LocationsMenu(), "LocationsMenu"},
      {game.LocationMenu(), "LocationMenu"},
      {engine::Ref<engine::SceneObject>(game.MainWordCirlceController()->Object()), "Play"},
      {game.GenderPopup(), "GenderPopup"},
      {game.AgePopup(), "AgePopup"},
      {game.SettingsPopup(), "SettingsPopup"},
      {game.QuitPopup(), "QuitPopup"},
      {game.MainMenuPopup(), "MainMenuPopup"},
      {game.BuyTipPopup(), "BuyTipPopup"},
      {game.LevelCompletePopup(), "LevelCompletePopup"},
      {game.LocationCompletePopup(), "LocationCompletePopup"},
  };
  for (const auto& [object, name] : named) {
    // A null entry ends the test here, since the next line dereferences it.
    ASSERT_TRUE(object) << name;
    EXPECT_EQ(object->Name(), name);
  }
  for (const auto& field : {game.LocationsMenuContent(), game.LocationMenuButtonsContainer(), game.MainBackGround(),
                            game.DefenitionBarTutorialal(), game.WordCircleTutorial(), game.TipTutorial()}) {
    EXPECT_TRUE(field);
  }
  EXPECT_TRUE(game.LevelCompletePopupController() && game.LocationCompletePopupController());
  EXPECT_TRUE(game.MainGraphicRaycaster() && game.MainMenuGraphicRaycaster() && game.HintPriceLabel());
  EXPECT_TRUE(LevelManager::Instance()->LocationButtonTemplate && LevelManager::Instance()->LevelButtonTemplate);
}

TEST(GameSceneLanguageTest, LabelsCarryTheBuildLanguage) {
  struct Case {
    const char* language;
    const char* play;
    const char* nextLevel;
  };
  for (const Case& c : {Case{"en", "Play", "Next level"}, Case{"ru", "Играть", "Следующий уровень"}}) {
    // One run per language: its destructor ends this scene and store before the next iteration
    // makes its own.
    SceneRun run;
    run.Build(c.language);
    const LanguageManager& language = *LanguageManager::Instance();
    EXPECT_EQ(language.PlayButtonLabel->GetText(), c.play);
    EXPECT_EQ(language.LevelCompletePopupNextLevelButtonLabel->GetText(), c.nextLevel);
    EXPECT_TRUE(language.AboveFiftyFourLabel && language.TipTutorial && language.LocationCompletePopupHeaderLabel);
  }
}

TEST_F(GameSceneTest, ChapterFileOptionReplacesTheShippedOne) {
  Build("en", std::string(GLOSSRING_TEST_DATA_DIR) + "/two-chapters.json");
  EXPECT_EQ(Ask("state")["chapters"], 2);
}

TEST_F(GameSceneTest, MissingChapterFileLeavesTheChaptersAbsent) {
  // Has to exist before Build to catch what is logged about the missing file.
  engine::LogCapture log;
  Build("en", "/nonexistent/chapters.json");
  // The count is null rather than 0, which keeps a file that did not load apart from one with no
  // chapters.
  EXPECT_TRUE(Ask("state")["chapters"].is_null());
  EXPECT_TRUE(log.Contains("/nonexistent/chapters.json"));
}

TEST_F(GameSceneTest, DriverReportsAFirstRun) {
  Build("en", std::string(GLOSSRING_TEST_DATA_DIR) + "/two-chapters.json");
  const auto state = Ask("state");
  EXPECT_TRUE(state["screen"].is_null());
  EXPECT_EQ(state["popups"], nlohmann::ordered_json::array({"GenderPopup"}));
  EXPECT_EQ(state["coins"], 450);
  EXPECT_EQ(state["sliders"]["music"], 1.0);
  EXPECT_EQ(state["sliders"]["effects"], 1.0);
  EXPECT_EQ(state["sliders"]["vibration"], 0.0);
  EXPECT_EQ(state["debugLine"], "");
  // An absent key is still a successful answer with a null value; asking without a key, as at the
  // end of this test, is not.
  EXPECT_EQ(Ask("stored Player"), nlohmann::ordered_json::parse(R"({"ok":true,"value":null})"));

  // Stored after the scene was built, yet the driver reports it, so the answer follows the store's
  // present content. Text that is not JSON comes back as a string.
  EXPECT_TRUE(store->Set("Player", "text"));
  EXPECT_EQ(Ask("stored Player")["value"], "text");
  EXPECT_FALSE(Ask("stored")["ok"]);
}

TEST_F(GameSceneTest, DriverReportsTheMainMenuForAnsweredQuestions) {
  // Stored before Build so the scene starts with it. With gender and age answered no popup opens,
  // and 12 coins instead of the first run's 450 show that the record was read.
  EXPECT_TRUE(store->Set("Player", R"({"Coins":12,"gender":"male","age":"belowEighteen"})"));
  Build("en");
  const auto state = Ask("state");
  EXPECT_EQ(state["screen"], "MainMenu");
  EXPECT_EQ(state["popups"], nlohmann::ordered_json::array());
  EXPECT_EQ(state["coins"], 12);
}

}  // namespace
