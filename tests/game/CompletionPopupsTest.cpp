// The two completion popups: their texts in both languages, and the reward paid exactly once,
// whether the level's last word already paid it or the popup pays it itself.
#include <gtest/gtest.h>

#include "GameTestScene.h"
#include "game/ui/LevelCompletePopupController.h"
#include "game/ui/LocationCompleteController.h"

namespace {

// Holds both popups on hand-wired cards next to the game scene. The chapter is shared by pointer
// with the game through CurrentSelectedLocation, so a word flag set on it here is the one the game
// and the popups read.
class CompletionPopupsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The profile has to be in the store before Start() runs the start-up frame. Its 100 coins are
    // the base of the totals below: 115 is 100 plus a level reward of 15, 160 is 100 plus a
    // chapter reward of 60.
    EXPECT_TRUE(scene.store->Set("Player", R"({"Coins":100,"gender":"male","age":"belowEighteen"})"));
    auto card = scene.world.CreateObject("LevelCompleteCard");
    levelPopup = card->AddComponent<LevelCompletePopupController>();
    levelPopup->LevelNumber = scene.world.CreateObject("Title", card)->AddComponent<engine::Text>();
    levelPopup->ProgressLabel = scene.world.CreateObject("Progress", card)->AddComponent<engine::Text>();
    levelPopup->RewardAmountLabel = scene.world.CreateObject("Reward", card)->AddComponent<engine::Text>();
    levelPopup->ProgressSlider = scene.world.CreateObject("Slider", card)->AddComponent<engine::Slider>();
    auto chapterCard = scene.world.CreateObject("LocationCompleteCard");
    chapterPopup = chapterCard->AddComponent<LocationCompleteController>();
    chapterPopup->InstructionsLabel = scene.world.CreateObject("Instructions", chapterCard)->AddComponent<engine::Text>();
    chapterPopup->RewardAmountLabel = scene.world.CreateObject("Reward", chapterCard)->AddComponent<engine::Text>();
    scene.Start();
    // The index counts from zero, so index 3 appears as "Chapter 4" in the texts; the nine levels
    // give the "/9" of the progress label.
    chapter = testdata::Chapter(3, 9);
    scene.game->CurrentSelectedLocation = chapter;
    scene.circle->SetCurrentWordItem(scene.card);
  }
  // Marks the first `levels` levels found.
  void Finish(int levels) {
    // Sets the flags directly on the records, without going through UpdateProgress, so these
    // levels count as finished and no reward is paid for them. At most nine levels, since the
    // index is not checked.
    for (int i = 0; i < levels; ++i) {
      for (const auto& word : chapter->Levels[static_cast<std::size_t>(i)]->words) word->wordPassed = true;
    }
  }
  // Plays level index up to its last word, found as the match sequence records it.
  void FindLastWord(int index) {
    const auto& level = chapter->Levels[static_cast<std::size_t>(index)];
    scene.game->CurrentSelectedLevel = level;
    level->words[0]->wordPassed = true;
    level->words[1]->wordPassed = true;
    // The third word is left unmarked and only put on the card, so the UpdateProgress call below
    // is what finishes the level.
    scene.card->OriginalWord = level->words[2]->word;
    scene.game->UpdateProgress(true, std::nullopt);
  }

  GameTestScene scene;
  engine::Ref<LevelCompletePopupController> levelPopup;
  engine::Ref<LocationCompleteController> chapterPopup;
  std::shared_ptr<data::Location> chapter;
};

TEST_F(CompletionPopupsTest, TextsInBothLanguagesAgreeWithThePlayersGender) {
  // Three of nine levels finished give "3/9" and a slider at one third.
  Finish(3);
  // The Russian verb follows the gender string: "male" gives "завершил", "feamle", spelled just
  // so, gives "завершила", and another value gives the neutral "Завершена Глава 4". The English
  // text has one form.
  for (const auto& [language, gender, level, congratulation] :
       {std::tuple{LanguageManager::Language::English, "feamle", "Level 3", "You have completed Chapter 4!\n Keep going!"},
        std::tuple{LanguageManager::Language::Russian, "male", "Уровень 3", "Ты завершил Главу 4!\n Продолжай в том же духе!"},
        std::tuple{LanguageManager::Language::Russian, "feamle", "Уровень 3",
                   "Ты завершила Главу 4!\n Продолжай в том же духе!"},
        std::tuple{LanguageManager::Language::Russian, "other", "Уровень 3",
                   "Завершена Глава 4!\n Продолжай в том же духе!"}}) {
    SCOPED_TRACE(gender);
    // Language and gender change after start-up, so each row passes only if the popups read both
    // when they are filled, not once at the start.
    scene.language->CurrentBuildLanguage = language;
    scene.game->Player()->gender = gender;
    levelPopup->SetLevelCompletePopup(chapter, 15);
    EXPECT_EQ(levelPopup->LevelNumber->GetText(), level);
    EXPECT_EQ(levelPopup->ProgressLabel->GetText(), "3/9");
    // 3/9 is 0.33333, about 0.00003 away from 0.3333 and so inside the tolerance.
    EXPECT_NEAR(levelPopup->ProgressSlider->Value(), 0.3333f, 1e-4f);
    EXPECT_EQ(levelPopup->RewardAmountLabel->GetText(), "15");
    chapterPopup->SetLocationCompletePopup(chapter, 60);
    EXPECT_EQ(chapterPopup->InstructionsLabel->GetText(), congratulation);
    EXPECT_EQ(chapterPopup->RewardAmountLabel->GetText(), "60");
  }
}

TEST_F(CompletionPopupsTest, LastWordPaysTheLevelRewardAndThePopupOnlyShowsIt) {
  // With levels 0 and 1 done, finishing level 2 leaves six open, so the level reward is due and
  // the chapter reward is not.
  Finish(2);
  FindLastWord(2);
  // The reward is there before any popup has been filled.
  EXPECT_EQ(scene.game->Player()->Coins, 115);
  // Looks at the stored text rather than the profile in memory: the coins must be saved by the
  // same call that records the word, or closing the game before the popup would lose them.
  EXPECT_NE(scene.StoredPlayer()->find(R"("Coins":115)"), std::string::npos) << "in the save of the last word";
  levelPopup->SetLevelCompletePopup(chapter, MainGameManager::LevelCompleteReward);
  EXPECT_EQ(scene.game->Player()->Coins, 115);
  EXPECT_EQ(levelPopup->RewardAmountLabel->GetText(), "15");
  levelPopup->SetLevelCompletePopup(chapter, MainGameManager::LevelCompleteReward);
  EXPECT_EQ(scene.game->Player()->Coins, 115) << "filled again for the same level, it pays nothing";
}

TEST_F(CompletionPopupsTest, LastWordOfTheChapterPaysOnlyTheChapterReward) {
  // Level 8 is the last of nine, so its last word finishes the level and the chapter at once. The
  // total is 100 + 60 = 160; paying both rewards would make it 175.
  Finish(8);
  FindLastWord(8);
  EXPECT_EQ(scene.game->Player()->Coins, 160);
  chapterPopup->SetLocationCompletePopup(chapter, MainGameManager::LocationCompleteReward);
  EXPECT_EQ(scene.game->Player()->Coins, 160);
}

TEST_F(CompletionPopupsTest, WordsOfAFinishedLevelAndHintsPayNothing) {
  // Level 1 is already complete here, so recording one of its words again finishes nothing new.
  Finish(3);
  scene.game->CurrentSelectedLevel = chapter->Levels[1];
  scene.card->OriginalWord = chapter->Levels[1]->words[0]->word;
  scene.game->UpdateProgress(true, std::nullopt);
  EXPECT_EQ(scene.game->Player()->Coins, 100);

  // Level 5 is still open. The call with false and a list of letter positions is the hint case,
  // which must add no coins and leave no paid reward noted for the level.
  scene.game->CurrentSelectedLevel = chapter->Levels[5];
  scene.card->OriginalWord = chapter->Levels[5]->words[0]->word;
  scene.game->UpdateProgress(false, std::vector<std::int32_t>{0});
  EXPECT_EQ(scene.game->Player()->Coins, 100);
  EXPECT_EQ(scene.game->PaidRewardFor(chapter->Levels[5]), 0);
}

TEST_F(CompletionPopupsTest, APopupFilledForALevelNotFinishedPaysNothing) {
  Finish(2);
  FindLastWord(2);
  scene.game->CurrentSelectedLevel = chapter->Levels[3];  // the player moved on before the popup
  // Level 3 has open words and the chapter has only three of nine levels done, so neither popup
  // may pay. The 15 coins from level 2 stay as they were.
  levelPopup->SetLevelCompletePopup(chapter, MainGameManager::LevelCompleteReward);
  chapterPopup->SetLocationCompletePopup(chapter, MainGameManager::LocationCompleteReward);
  EXPECT_EQ(scene.game->Player()->Coins, 115);
}

}  // namespace
