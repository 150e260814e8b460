// Start-up of the game controller: which screen or question a player meets first, the profile
// read or made, the sliders set from it, and what happens to a stored profile that cannot be read.
#include <gtest/gtest.h>

#include "GameTestScene.h"
#include "platform/core/Application.h"

namespace {

// Checks what a player meets at start-up for different stored profiles. Each test puts text, or
// nothing, under "Player" before Start, because Start reads it and then picks the gender question,
// the age question or the main menu. A missing or empty profile gives a new one in memory. Text
// that cannot be accepted is also copied to "Player.unreadable", so that the first save cannot
// destroy it.
struct Shown {
  bool gender;
  bool age;
  bool mainMenu;
};

struct GateCase {
  // Also becomes part of the test's name, so it must be unique and hold only letters and digits.
  const char* name;
  const char* stored;
  Shown shown;
  bool questionnaireDestroyed;
};

class StartupGateTest : public testing::TestWithParam<GateCase> {};

TEST_P(StartupGateTest, ShowsTheFirstOpenQuestionOrTheMainMenu) {
  const GateCase& c = GetParam();
  GameTestScene scene;
  EXPECT_TRUE(scene.store->Set("Player", c.stored));
  // Taken before Start, which may destroy both popups; the references can still be asked about
  // that afterwards.
  engine::Ref<engine::SceneObject> gender = scene.game->GenderPopup();
  engine::Ref<engine::SceneObject> age = scene.game->AgePopup();
  scene.Start();
  scene.world.Step();  // destruction lands at the end of a frame

  if (c.questionnaireDestroyed) {
    EXPECT_TRUE(gender.IsDestroyed());
    EXPECT_TRUE(age.IsDestroyed());
  } else {
    // Looked at only when the popups survive, so the gender and age flags of a row with destroyed
    // popups are not used.
    EXPECT_EQ(gender->ActiveSelf(), c.shown.gender);
    EXPECT_EQ(age->ActiveSelf(), c.shown.age);
  }
  EXPECT_EQ(scene.game->MainMenu()->ActiveSelf(), c.shown.mainMenu);
  EXPECT_FALSE(scene.circle->Object()->ActiveSelf()) << "the play screen is hidden at start-up";
}

// Gender is asked first, even when an age is already stored. An empty answer and a missing key
// both count as unanswered. Only with both answers given are the two popups destroyed and the main
// menu shown.
INSTANTIATE_TEST_SUITE_P(
    Profiles, StartupGateTest,
    testing::Values(GateCase{"NoGender", R"({"gender":"","age":"aboveFiftyfour"})", {true, false, false}, false},
                    GateCase{"GenderWithoutAge", R"({"gender":"male","age":""})", {false, true, false}, false},
                    GateCase{"MissingAgeKey", R"({"gender":"feamle"})", {false, true, false}, false},
                    GateCase{"BothAnswers", R"({"gender":"other","age":"belowEighteen"})", {false, false, true}, true}),
    [](const testing::TestParamInfo<GateCase>& info) { return info.param.name; });

TEST(StartupTest, FirstRunMakesANewProfileThatIsNotStoredYet) {
  GameTestScene scene;
  EXPECT_EQ(scene.game->CurrentTutorialItem(), MainGameManager::TutorialItem::DefenitionBar);
  // This and the next setting are the opposite of what start-up should leave, so the later checks
  // prove that Start changed them.
  engine::Application::Current().SetTargetFrameRate(30);
  engine::Application::Current().SetRunInBackground(true);
  scene.Start();

  ASSERT_NE(scene.game->Player(), nullptr);
  EXPECT_EQ(scene.game->Player()->Name, "Player");
  // The 450 coins belong to a newly made profile only; a stored one without the key has 0, as a
  // later test shows.
  EXPECT_EQ(scene.game->Player()->Coins, 450);
  EXPECT_TRUE(scene.game->GenderPopup()->ActiveSelf());
  EXPECT_FALSE(scene.game->MainMenu()->ActiveSelf());
  EXPECT_FLOAT_EQ(scene.sound->MusicSlider->Value(), 1.0f);
  EXPECT_FLOAT_EQ(scene.sound->EffectsSlider->Value(), 1.0f);
  EXPECT_FLOAT_EQ(scene.sound->VibrationSlider->Value(), 0.0f);
  // The new profile lives only in memory until the first save, so a player who leaves before that
  // gets a first run again.
  EXPECT_FALSE(scene.StoredPlayer().has_value());
  EXPECT_EQ(scene.game->CurrentTutorialItem(), MainGameManager::TutorialItem::None);
  EXPECT_EQ(engine::Application::Current().TargetFrameRate(), 60);
  EXPECT_FALSE(engine::Application::Current().RunInBackground());

  scene.game->SavePlayerProgress();
  ASSERT_TRUE(scene.StoredPlayer().has_value());
  EXPECT_NE(scene.StoredPlayer()->find("\"Coins\":450"), std::string::npos);
}

TEST(StartupTest, EmptyStoredTextCountsAsNothingStored) {
  GameTestScene scene;
  EXPECT_TRUE(scene.store->Set("Player", ""));
  scene.Start();
  EXPECT_EQ(scene.game->Player()->Coins, 450);
}

TEST(StartupTest, StoredProfileKeepsItsValuesAndMissingKeysStayZero) {
  GameTestScene scene;
  // Three different settings, none equal to a new profile's value, so a slider left at its default
  // or fed from the wrong key is noticed.
  EXPECT_TRUE(scene.store->Set("Player", R"({"Name":"Ann","MusicVolume":0.25,"SoundVolume":0.5,"AllowVibration":true,)"
                                         R"("gender":"male","age":"belowEighteen"})"));
  scene.Start();
  EXPECT_EQ(scene.game->Player()->Name, "Ann");
  EXPECT_EQ(scene.game->Player()->Coins, 0) << "a stored profile without Coins starts with none";
  EXPECT_FLOAT_EQ(scene.sound->MusicSlider->Value(), 0.25f);
  EXPECT_FLOAT_EQ(scene.sound->EffectsSlider->Value(), 0.5f);
  EXPECT_FLOAT_EQ(scene.sound->VibrationSlider->Value(), 1.0f);
}

TEST(StartupTest, UnreadableProfileIsKeptAsideAndANewOneStarts) {
  // Stops after a comma with the object still open, so parsing fails although the coins could be
  // read by eye.
  const std::string broken = R"({"Coins": 1200, "gender": "male",)";
  GameTestScene scene;
  EXPECT_TRUE(scene.store->Set("Player", broken));
  engine::LogCapture log;
  scene.Start();

  EXPECT_EQ(scene.game->Player()->Coins, 450);
  EXPECT_TRUE(scene.game->GenderPopup()->ActiveSelf());
  // The copy is made during Start, before any save could replace the text under "Player".
  EXPECT_EQ(scene.store->Get("Player.unreadable"), broken);
  EXPECT_EQ(scene.StoredPlayer(), broken) << "nothing is overwritten before the first save";
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("Player.unreadable"), std::string::npos);
  // The log names the place where parsing failed as well as the key that holds the copy.
  EXPECT_NE(log.Lines()[0].find("line 1"), std::string::npos);

  scene.game->SavePlayerProgress();
  EXPECT_EQ(scene.store->Get("Player.unreadable"), broken) << "the first save leaves the old text alone";
}

TEST(StartupTest, ProfileOfTheWrongShapeIsUnreadableToo) {
  GameTestScene scene;
  // Well-formed JSON, but the coins are text instead of a number. This takes the same path as
  // broken JSON.
  EXPECT_TRUE(scene.store->Set("Player", R"({"Coins":"many"})"));
  engine::LogCapture log;
  scene.Start();
  EXPECT_EQ(scene.game->Player()->Coins, 450);
  EXPECT_EQ(scene.store->Get("Player.unreadable"), R"({"Coins":"many"})");
}

// Profiles no player could have made, each of which would make every save write megabytes.
TEST(StartupTest, AProfileHoldingMoreThanARealOneIsKeptAsideAndANewOneStarts) {
  const std::string chapter = R"({"LocationLevelIndex":0,"Levels":[]})";
  std::string chapters;
  // 1001 chapters of 36 characters come to about 37 KB with commas, tiny beside the 5 MB row. This
  // row is thus refused for its count, not its size.
  for (int i = 0; i < 1001; ++i) chapters += (i > 0 ? "," : "") + chapter;
  std::string hints;
  for (int i = 0; i < 200; ++i) hints += (i > 0 ? "," : "") + std::to_string(i);
  // Each row is well-formed and goes too far in one respect. The 5 coins in it differ from the 450
  // of a new profile, so accepting the row would show.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"a long name", R"({"Name":")" + std::string(300, 'n') + R"(","Coins":5})"},
      {"too many chapters", R"({"Coins":5,"ProgressedLocations":[)" + chapters + "]}"},
      {"too many hints", R"({"Coins":5,"ActivetedTipIndexes":[)" + hints + "]}"},
      {"too many bytes", R"({"Coins":5,"age":")" + std::string(5 << 20, 'a') + R"("})"},
  };
  for (const auto& [name, profile] : cases) {
    SCOPED_TRACE(name);
    GameTestScene scene;
    ASSERT_TRUE(scene.store->Set("Player", profile));
    engine::LogCapture log;
    scene.Start();
    EXPECT_EQ(scene.game->Player()->Coins, 450);
    // The copy holds the whole text, even the one over 5 MB; nothing is cut off.
    EXPECT_EQ(scene.store->Get("Player.unreadable"), profile);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("Player.unreadable"), std::string::npos);
  }
}

TEST(StartupTest, NewestControllerTakesTheSlot) {
  GameTestScene scene;
  EXPECT_EQ(MainGameManager::Instance(), scene.game.Get());
  // No frame is stepped here, so the slot changes hands as soon as the component is added, not
  // when it starts.
  auto second = scene.world.CreateObject("SecondGameManager")->AddComponent<MainGameManager>();
  EXPECT_EQ(MainGameManager::Instance(), second.Get());
}

}  // namespace
