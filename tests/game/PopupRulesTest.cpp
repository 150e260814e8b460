// When the hint and main-menu popups may open, what the hint popup says, how the tutorial's
// hint step ends, and what the settings popup reads and stores.
#include <gtest/gtest.h>

#include "GameTestScene.h"
#include "MainGameManagerProbe.h"
#include "platform/base/Json.h"

namespace {

// Checks the conditions under which popups open and what closing them stores. The fixture stores a
// profile with both questionnaire answers, starts the scene and shows one level, so a test begins
// on a playable word. Tests then change a flag, a coin count or a slider, call the game's show or
// hide method, and read the popup, the sliders or the stored profile text. The table tests on the
// hint popup build a new scene for each round, because an opened popup or an ended tutorial would
// carry over.
class PopupRulesTest : public testing::Test {
 protected:
  void SetUp() override {
    // Must be stored before Start, which reads the profile. With gender and age both answered,
    // start-up skips the questionnaire. The two volumes differ so that a slider filled from the
    // wrong one is noticed.
    EXPECT_TRUE(scene.store->Set("Player", R"({"gender":"male","age":"belowEighteen","MusicVolume":0.5,"SoundVolume":0.25})"));
    scene.game->Screens().HintPriceLabel = scene.world.CreateObject("HintPriceLabel")->AddComponent<engine::Text>();
    scene.Start();
    auto selected = testdata::Chapter(0, 1);
    scene.game->CurrentSelectedLocation = selected;
    scene.ShowLevel(selected->Levels[0]);
  }
  bool HintOpen() const { return scene.game->BuyTipPopup()->ActiveSelf(); }
  data::User Stored() const { return engine::FromJson<data::User>(scene.StoredPlayer().value()).value(); }

  GameTestScene scene;
};

TEST_F(PopupRulesTest, HintPopupOpensOnlyForAnOpenWordOutsideAStroke) {
  struct Case {
    const char* name;
    void (*arrange)(GameTestScene&);
    bool opens;
  };
  // The first row changes nothing and must open. Each later row changes one condition from that
  // state, so a popup that stays shut can be put down to that condition.
  const Case cases[] = {
      {"an open word", [](GameTestScene&) {}, true},
      {"while a line is drawn", [](GameTestScene& s) { s.circle->SetLineIsDrawning(true); }, false},
      {"on a found word", [](GameTestScene& s) { s.card->SetWordIsMatched(true); }, false},
      {"while the bar is swiped", [](GameTestScene& s) { s.game->SetSwipingDifenitionBar(true); }, false},
      {"on a complete level",
       [](GameTestScene& s) {
         // Marks the records of the level the circle is playing, not copies, so the level itself
         // counts as complete.
         for (const auto& word : s.circle->CurrentLevel()->words) word->wordPassed = true;
       },
       false},
      {"in another tutorial step",
       [](GameTestScene& s) {
         // Any running step is not enough to open the popup: here the step is WordCircle, while
         // the Tip step has its own test below.
         MainGameTutorialGates& gates = MainGameManagerProbe::Gates(*s.game);
         gates.PlayingTutorial = true;
         gates.CurrentTutorialItem = MainGameManager::TutorialItem::WordCircle;
       },
       false},
  };
  for (const Case& c : cases) {
    GameTestScene fresh;
    EXPECT_TRUE(fresh.store->Set("Player", R"({"gender":"male","age":"belowEighteen"})"));
    fresh.Start();
    fresh.game->CurrentSelectedLocation = testdata::Chapter(0, 1);
    fresh.ShowLevel(fresh.game->CurrentSelectedLocation->Levels[0]);
    // Runs after ShowLevel, because one row walks through the words of the circle's current level
    // and needs that level in place.
    c.arrange(fresh);
    fresh.game->ShowBuyTipPopup();
    EXPECT_EQ(fresh.game->BuyTipPopup()->ActiveSelf(), c.opens) << c.name;
  }
}

TEST_F(PopupRulesTest, HintPopupShowsThePriceWhateverTheCoins) {
  // Three coins are less than the price of 30, yet the popup must open: what the player can afford
  // is no condition for showing it.
  scene.game->Player()->Coins = 3;
  scene.game->ShowBuyTipPopup();
  EXPECT_TRUE(HintOpen());
  EXPECT_EQ(scene.game->HintPriceLabel()->GetText(), "Buy a hint\nfor 30     ?");
}

TEST_F(PopupRulesTest, TutorialHintStepEndsWithTheHintButtonEvenBeforeHintsAreAllowed) {
  // Both rounds must end the tutorial and save that; only the popup differs, opening when
  // AllowHitTip is true and staying shut when it is false.
  for (const bool allowed : {false, true}) {
    GameTestScene fresh;
    EXPECT_TRUE(fresh.store->Set("Player", R"({"gender":"male","age":"belowEighteen"})"));
    fresh.Start();
    fresh.game->CurrentSelectedLocation = testdata::Chapter(0, 1);
    fresh.ShowLevel(fresh.game->CurrentSelectedLocation->Levels[0]);
    MainGameTutorialGates& gates = MainGameManagerProbe::Gates(*fresh.game);
    gates.PlayingTutorial = true;
    gates.CurrentTutorialItem = MainGameManager::TutorialItem::Tip;
    gates.AllowHitTip = allowed;
    fresh.game->ShowBuyTipPopup();
    EXPECT_EQ(fresh.game->BuyTipPopup()->ActiveSelf(), allowed);
    EXPECT_FALSE(fresh.game->PlayingTutorial());
    EXPECT_EQ(fresh.game->CurrentTutorialItem(), MainGameManager::TutorialItem::None);
    // An ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(fresh.StoredPlayer().has_value()) << "the end of the tutorial is saved";
    EXPECT_NE(fresh.StoredPlayer()->find(R"("tutorialWatched":true)"), std::string::npos);
  }
}

TEST_F(PopupRulesTest, MainMenuPopupWaitsWhileThePlayScreenIsBusy) {
  scene.circle->SetMatching(true);
  scene.game->ShowMainMenuPopup();
  EXPECT_FALSE(scene.game->MainMenuPopup()->ActiveSelf());
  // Nothing but this flag changes between the two calls, so the flag alone explains why the first
  // one was refused.
  scene.circle->SetMatching(false);
  scene.game->ShowMainMenuPopup();
  EXPECT_TRUE(scene.game->MainMenuPopup()->ActiveSelf());
}

TEST_F(PopupRulesTest, SettingsOpenWithTheStoredVolumesAndStoreOnlyWhenApplied) {
  // The stored profile has no AllowVibration, which reads as off. A slider still at 1 after
  // opening therefore shows that opening does not load the vibration setting as it does the two
  // volumes.
  scene.sound->VibrationSlider->SetValue(1.0f);
  scene.game->ShowSettingsPopup();
  EXPECT_FLOAT_EQ(scene.sound->MusicSlider->Value(), 0.5f);
  EXPECT_FLOAT_EQ(scene.sound->EffectsSlider->Value(), 0.25f);
  EXPECT_FLOAT_EQ(scene.sound->VibrationSlider->Value(), 1.0f) << "vibration keeps its slider";

  const auto before = scene.StoredPlayer();
  scene.sound->MusicSlider->SetValue(0.9f);
  scene.game->HideSettingsPopup(false);
  EXPECT_EQ(scene.StoredPlayer(), before) << "closed without applying: nothing stored";
  EXPECT_FLOAT_EQ(scene.sound->MusicSlider->Value(), 0.9f) << "the slider keeps what the player left";

  // Lets the close finish before the popup is shown again; PopupTest shows that a popup reopened
  // in the middle of its close ends up hidden.
  scene.world.StepFrames(30);
  scene.game->ShowSettingsPopup();
  // The unapplied 0.9 is dropped at this point: opening sets the slider from the profile again,
  // which still says 0.5.
  EXPECT_FLOAT_EQ(scene.sound->MusicSlider->Value(), 0.5f);
  scene.sound->EffectsSlider->SetValue(0.75f);
  scene.game->HideSettingsPopup(true);
  EXPECT_FLOAT_EQ(Stored().SoundVolume, 0.75f);
  // True because the slider was set to 1 at the top of the test and applying stores all the
  // settings, not just the one moved last.
  EXPECT_TRUE(Stored().AllowVibration);
}

TEST_F(PopupRulesTest, VibrationIsStoredOnOnlyAtExactlyOne) {
  // Lets the slider hold 0.99, the value that tells an exact comparison from a rounded one.
  scene.sound->VibrationSlider->SetWholeNumbers(false);
  for (const float value : {1.0f, 0.99f, 0.0f}) {
    scene.sound->VibrationSlider->SetValue(value);
    // Applying works from the sliders as they stand, even though the popup was not shown first.
    scene.game->HideSettingsPopup(true);
    EXPECT_EQ(Stored().AllowVibration, value == 1.0f) << value;
  }
}

}  // namespace
