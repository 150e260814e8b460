/*
 * Fills the popup shown after a finished level and answers its two buttons. SetLevelCompletePopup
 * stores the chapter and reward, writes the labels and slider, then has MainGameManager settle the
 * reward and report the level. NextLevel and BackToLevels hand the stored chapter back to the
 * manager, so the popup must be filled before either button is pressed.
 */
#include "game/ui/LevelCompletePopupController.h"

#include <string>

#include "game/flow/MainGameManager.h"
#include "game/play/WordCirlceController.h"
#include "game/ui/LanguageManager.h"
#include "platform/core/RefRemap.h"
#include "platform/core/Time.h"

ENGINE_REFS(LevelCompletePopupController, LevelNumber, ProgressLabel, RewardAmountLabel, ProgressSlider)

void LevelCompletePopupController::SetLevelCompletePopup(std::shared_ptr<data::Location> location,
                                                         std::int32_t reward) {
  rewardAmount = reward;
  associatedLocation = std::move(location);
  const LanguageManager* language = LanguageManager::Instance();
  // Without a language manager this is false, so the label gets the Russian word and keeps its
  // font.
  const bool english = language != nullptr && language->CurrentBuildLanguage == LanguageManager::Language::English;
  const std::int32_t progress = associatedLocation ? associatedLocation->LocationProgress() : 0;
  if (LevelNumber) {
    if (language != nullptr) language->SetLanguageFont(LevelNumber);
    // Levels are finished in order, so the count of finished levels is the one just finished.
    LevelNumber->SetText((english ? "Level " : "Уровень ") + std::to_string(progress));
  }
  if (RewardAmountLabel) RewardAmountLabel->SetText(std::to_string(rewardAmount));
  if (ProgressLabel) ProgressLabel->SetText(std::to_string(progress) + "/9");
  // The empty check keeps the division away from zero. With 3 of 9 levels finished the slider gets
  // about 0.33; at progress 0 it is left as it was.
  if (progress > 0 && ProgressSlider && associatedLocation && !associatedLocation->Levels.empty()) {
    ProgressSlider->SetValue(static_cast<float>(progress) / static_cast<float>(associatedLocation->Levels.size()));
  }

  MainGameManager* game = MainGameManager::Instance();
  if (game == nullptr) return;
  // What the level's last word already paid is only shown here, never paid again.
  game->PayOwedReward(rewardAmount);
  game->SendAmplitudeEvent(analytics::Event::LevelSuccessfullyFinished);
}

void LevelCompletePopupController::NextLevel() {
  MainGameManager* game = MainGameManager::Instance();
  if (game == nullptr) return;
  game->ContinueLocation(associatedLocation);
  game->HidePopup(game->LevelCompletePopup());
  // The circle receives the time of this press, in seconds since start, not the time the level
  // ended.
  if (game->MainWordCirlceController()) {
    game->MainWordCirlceController()->SetPreviousLevelCompleteTime(static_cast<float>(engine::Time::SinceStart()));
  }
}

void LevelCompletePopupController::BackToLevels() {
  if (MainGameManager* game = MainGameManager::Instance()) game->BackToLevelsFrom(game->LevelCompletePopup(), associatedLocation);
}
