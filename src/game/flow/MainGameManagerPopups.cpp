// MainGameManager: opening and closing popups, with their animation and the screens' input,
// and what each popup does when it opens or closes. It reads the play screen's circle only to
// tell whether a popup may open now (a trace, a found card, a finished level).
#include <string>

#include "game/audio/SoundManager.h"
#include "game/flow/MainGameManager.h"
#include "game/ui/AccessibilitySettingsController.h"
#include "game/ui/PlayerPreferences.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/LevelCompletePopupController.h"
#include "game/ui/LocationCompleteController.h"
#include "platform/tween/Tweens.h"
#include "game/play/WordCirlceController.h"

void MainGameManager::SetScreenInput(bool on) {
  if (MainGraphicRaycaster) MainGraphicRaycaster->SetEnabled(on);
  if (MainMenuGraphicRaycaster) MainMenuGraphicRaycaster->SetEnabled(on);
}

void MainGameManager::ShowPopup(const engine::Ref<engine::SceneObject>& popup) {
  if (MainWordCirlceController) MainWordCirlceController->ShowBlurObjects(false);
  if (!popup) return;
  popup->SetActive(true);
  SetScreenInput(false);
  engine::tween::ShakeOptions shake;
  shake.vibrato = 1.0f;
  shake.randomness = 180.0f;
  shake.fadeOut = true;
  engine::Sequence::Create()
      .Append(engine::tween::Scale(popup, 1.0f, 0.15f))
      .Append(engine::tween::ShakeScale(popup, 0.2f, 0.05f, shake));
}

void MainGameManager::HidePopup(const engine::Ref<engine::SceneObject>& popup) {
  if (MainWordCirlceController) MainWordCirlceController->ShowBlurObjects(true);
  StartRoutine(HidePopupAsync(popup));
}

engine::Task MainGameManager::HidePopupAsync(engine::Ref<engine::SceneObject> popup) {
  if (!popup || !popup->ActiveSelf()) co_return;
  co_await engine::tween::Scale(popup, 0.001f, 0.15f);
  if (popup) popup->SetActive(false);
  SetScreenInput(true);
}

void MainGameManager::ShowGenderPopup() { ShowPopup(GenderPopup); }
void MainGameManager::ShowAgePopup() { ShowPopup(AgePopup); }
void MainGameManager::ShowQuitPopup() { ShowPopup(QuitPopup); }
void MainGameManager::HideGenderPopup() { HidePopup(GenderPopup); }
void MainGameManager::HideAgePopup() { HidePopup(AgePopup); }
void MainGameManager::HideQuitPopup() { HidePopup(QuitPopup); }
void MainGameManager::HideBuyTipPopup() { HidePopup(BuyTipPopup); }
void MainGameManager::HideMainMenuPopup() { HidePopup(MainMenuPopup); }
void MainGameManager::HideLevelCompletePopup() { HidePopup(LevelCompletePopup); }
void MainGameManager::HideLocationCompletePopup() { HidePopup(LocationCompletePopup); }

bool MainGameManager::IsShown(const engine::Ref<engine::SceneObject>& object) const {
  return object && object->ActiveSelf();
}

void MainGameManager::ShowMainMenuPopup() {
  if (PlayScreenBusy() || PlayingTutorial) return;
  ShowPopup(MainMenuPopup);
}

void MainGameManager::ShowBuyTipPopup() {
  WordItemController* card = MainWordCirlceController ? MainWordCirlceController->CurrentWordItem() : nullptr;
  if ((card != nullptr && card->WordIsMatched()) || SwipingDifenitionBar) return;

  const bool drawing = MainWordCirlceController && MainWordCirlceController->LineIsDrawning();
  const bool levelDone = MainWordCirlceController && MainWordCirlceController->LevelIsMatched();
  const bool mayAsk = !drawing && ((!levelDone && !PlayingTutorial) ||
                                   (PlayingTutorial && CurrentTutorialItem == TutorialItem::Tip && AllowHitTip));
  if (mayAsk) {
    if (HintPriceLabel) {
      const LanguageManager* language = LanguageManager::Instance();
      if (language != nullptr) language->SetLanguageFont(HintPriceLabel);
      const bool english = language != nullptr && language->CurrentBuildLanguage == LanguageManager::Language::English;
      HintPriceLabel->SetText(std::string(english ? "Buy a hint\nfor " : "Купить подсказку\nза ") +
                              std::to_string(HintPrice) + "     ?");
    }
    ShowPopup(BuyTipPopup);
  }
  if (CurrentTutorialItem == TutorialItem::Tip) {
    StopTutorial();
    if (Player) Player->tutorialWatched = true;
    SavePlayerProgress();
  }
}

void MainGameManager::ShowSettingsPopup() {
  ShowPopup(SettingsPopup);
  SoundManager* sound = SoundManager::Instance();
  if (sound != nullptr && Player) {
    if (sound->MusicSlider) sound->MusicSlider->SetValue(Player->MusicVolume);
    if (sound->EffectsSlider) sound->EffectsSlider->SetValue(Player->SoundVolume);
  }
  AccessibilitySettingsController* choices = AccessibilitySettingsController::Instance();
  if (choices != nullptr && Player) choices->ShowChoices(*Player);
  SendAmplitudeEvent(analytics::Event::Settings);
}

void MainGameManager::HideSettingsPopup(bool save) {
  HidePopup(SettingsPopup);
  if (!save || !Player) return;
  if (const AccessibilitySettingsController* choices = AccessibilitySettingsController::Instance()) {
    choices->ApplyChoices(*Player);
  }
  game::ApplyMotionPreference();
  const SoundManager* sound = SoundManager::Instance();
  if (sound == nullptr) return;
  if (sound->MusicSlider) Player->MusicVolume = sound->MusicSlider->Value();
  if (sound->EffectsSlider) Player->SoundVolume = sound->EffectsSlider->Value();
  Player->AllowVibration = sound->VibrationSlider && sound->VibrationSlider->Value() == 1.0f;
  SavePlayerProgress();
}

void MainGameManager::ShowLevelCompletePopup() {
  HidePopup(MainMenuPopup);
  if (LevelCompletePopupController) {
    LevelCompletePopupController->SetLevelCompletePopup(CurrentSelectedLocation, LevelCompleteReward);
  }
  ShowPopup(LevelCompletePopup);
}

void MainGameManager::ShowLocationCompletePopup() {
  if (LocationCompletePopupController) {
    LocationCompletePopupController->SetLocationCompletePopup(CurrentSelectedLocation, LocationCompleteReward);
  }
  ShowPopup(LocationCompletePopup);
}
