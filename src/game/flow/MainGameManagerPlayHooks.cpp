// MainGameManager: the least of the navigation and popup operations that the play screen
// calls, so a level can be played to its end. The menus and the popups' contents replace these
// bodies.
#include "game/flow/MainGameManager.h"

#include "game/play/WordCirlceController.h"
#include "platform/base/Log.h"

// MINIMAL: shows the popup; paying and filling it belongs to the completion popups.
void MainGameManager::ShowLevelCompletePopup() { ShowPopup(LevelCompletePopup); }

// MINIMAL: shows the popup; paying and filling it belongs to the completion popups.
void MainGameManager::ShowLocationCompletePopup() { ShowPopup(LocationCompletePopup); }

// MINIMAL: the play screen's guards only.
void MainGameManager::ShowMainMenuPopup() {
  if (MainWordCirlceController &&
      (MainWordCirlceController->Matching() || MainWordCirlceController->LineIsDrawning() || PlayingTutorial)) {
    return;
  }
  ShowPopup(MainMenuPopup);
}

// MINIMAL: the play screen's guards only; the price label is the popup's.
void MainGameManager::ShowBuyTipPopup() {
  if (!MainWordCirlceController || SwipingDifenitionBar) return;
  const WordItemController* card = MainWordCirlceController->CurrentWordItem();
  if (card == nullptr || card->WordIsMatched() || MainWordCirlceController->LineIsDrawning()) return;
  if (MainWordCirlceController->LevelIsMatched() || PlayingTutorial) return;
  ShowPopup(BuyTipPopup);
}

// MINIMAL: hides the menus, shows the play screen and sets the level up; no music.
void MainGameManager::SelectLevel(std::shared_ptr<LevelCollection> level, bool) {
  CurrentSelectedLevel = std::move(level);
  for (const auto* screen : {&LocationsMenu, &MainMenu, &LocationMenu}) {
    if (*screen) (*screen)->SetActive(false);
  }
  if (!MainWordCirlceController) return;
  MainWordCirlceController->Object()->SetActive(true);
  MainWordCirlceController->SetWordCirle(CurrentSelectedLevel, true);
}

// MINIMAL: refuses as the level menu does while the play screen is busy; otherwise logs.
void MainGameManager::ReturnToLocationMenu() {
  if (!Player || !Player->tutorialWatched || PlayingTutorial) return;
  if (MainWordCirlceController && (MainWordCirlceController->Matching() || MainWordCirlceController->LineIsDrawning())) {
    return;
  }
  engine::Log::Write("ReturnToLocationMenu: the level menu is not built yet");
}
