/*
 * Fills the popup shown after a finished chapter and answers its two buttons.
 * SetLocationCompletePopup stores the chapter and reward, composes the congratulation, then has
 * MainGameManager settle the reward and report the chapter. NextLocation uses the stored chapter's
 * index to find its successor in LevelManager's list, and BackToLevels returns to the stored
 * chapter, so both rely on the popup having been filled first.
 */
#include "game/ui/LocationCompleteController.h"

#include <string>

#include "game/flow/LevelManager.h"
#include "game/flow/MainGameManager.h"
#include "game/play/WordCirlceController.h"
#include "game/ui/LanguageManager.h"
#include "platform/core/RefRemap.h"
#include "platform/core/Time.h"

ENGINE_REFS(LocationCompleteController, InstructionsLabel, RewardAmountLabel)

namespace {

// The Russian verb agrees with the player's answer to the questionnaire: feminine for `feamle`,
// masculine for `male`, and a neutral turn of phrase for `other` or no answer.
std::string Opening(bool english) {
  if (english) return "You have completed Chapter ";
  const MainGameManager* game = MainGameManager::Instance();
  // A missing manager or profile ends in the neutral phrase, like an answer that matches neither
  // string below.
  const std::string gender = game != nullptr && game->Player() ? game->Player()->gender : std::string();
  if (gender == "male") return "Ты завершил Главу ";
  if (gender == "feamle") return "Ты завершила Главу ";
  return "Завершена Глава ";
}

}  // namespace

void LocationCompleteController::SetLocationCompletePopup(std::shared_ptr<data::Location> location,
                                                          std::int32_t reward) {
  const LanguageManager* language = LanguageManager::Instance();
  if (InstructionsLabel && language != nullptr) language->SetLanguageFont(InstructionsLabel);
  rewardAmount = reward;
  associatedLocation = std::move(location);
  const bool english = language != nullptr && language->CurrentBuildLanguage == LanguageManager::Language::English;
  if (InstructionsLabel) {
    // The stored index is zero-based and the text one-based, so index 2 reads as Chapter 3.
    // Without a chapter the number is 0.
    const std::int32_t number = associatedLocation ? associatedLocation->LocationLevelIndex + 1 : 0;
    InstructionsLabel->SetText(Opening(english) + std::to_string(number) +
                               (english ? "!\n Keep going!" : "!\n Продолжай в том же духе!"));
  }
  if (RewardAmountLabel) RewardAmountLabel->SetText(std::to_string(rewardAmount));

  MainGameManager* game = MainGameManager::Instance();
  // The labels are already written at this point; without a manager the popup still shows its
  // text, but nothing is paid or reported.
  if (game == nullptr) return;
  // What the chapter's last word already paid is only shown here, never paid again.
  game->PayOwedReward(rewardAmount);
  game->SendAmplitudeEvent(analytics::Event::ThemeSuccessfullyFinished);
}

void LocationCompleteController::NextLocation() {
  MainGameManager* game = MainGameManager::Instance();
  if (game == nullptr) return;
  if (game->MainWordCirlceController()) {
    game->MainWordCirlceController()->SetPreviuosLocationComplete(static_cast<float>(engine::Time::SinceStart()));
  }
  const LevelManager* levels = LevelManager::Instance();
  if (levels != nullptr && levels->CurrentLocationCollections() && associatedLocation) {
    const auto& chapters = levels->CurrentLocationCollections()->Locations;
    // Widened to 64 bits before adding, so the largest 32-bit index cannot overflow. With five
    // chapters, index 4 gives 5, which fails the range test below, and the press only closes the
    // popup.
    const std::int64_t next = static_cast<std::int64_t>(associatedLocation->LocationLevelIndex) + 1;
    if (next >= 0 && next < static_cast<std::int64_t>(chapters.size()) && chapters[static_cast<std::size_t>(next)]) {
      // The selection moves to the new chapter before ContinueLocation is called with it.
      game->CurrentSelectedLocation = chapters[static_cast<std::size_t>(next)];
      game->ContinueLocation(game->CurrentSelectedLocation);
    }
  }
  // Reached whether or not a next chapter was found, so the popup closes in both cases.
  game->HidePopup(game->LocationCompletePopup());
}

void LocationCompleteController::BackToLevels() {
  if (MainGameManager* game = MainGameManager::Instance()) game->BackToLevelsFrom(game->LocationCompletePopup(), associatedLocation);
}
