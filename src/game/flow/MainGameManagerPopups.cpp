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

// Opens and closes popups and sets which screens take input meanwhile. The named methods pass
// their object to ShowPopup, which activates it, turns the screen raycasters off and plays the
// entrance, or to HidePopup, whose routine shrinks it, deactivates it and turns the raycasters on
// again. Methods with content of their own also fill controls from the profile or a popup
// controller. Settings travel both ways: from the profile to the sliders on opening, and back
// again when closing with save.
void MainGameManager::SetScreenInput(bool on) {
  if (screens_.MainGraphicRaycaster) screens_.MainGraphicRaycaster->SetEnabled(on);
  if (screens_.MainMenuGraphicRaycaster) screens_.MainMenuGraphicRaycaster->SetEnabled(on);
}

void MainGameManager::ShowPopup(const engine::Ref<engine::SceneObject>& popup) {
  if (Circle()) Circle()->ShowBlurObjects(false);
  // A popup that is not set leaves input on; otherwise the screens would be locked with nothing on
  // show to close.
  if (!popup) return;
  popup->SetActive(true);
  SetScreenInput(false);
  engine::tween::ShakeOptions shake;
  shake.vibrato = 1.0f;
  shake.randomness = 180.0f;
  shake.fadeOut = true;
  // The steps are appended, so the shake starts after the popup has grown to full size.
  engine::Sequence::Create()
      .Append(engine::tween::Scale(popup, 1.0f, 0.15f))
      .Append(engine::tween::ShakeScale(popup, 0.2f, 0.05f, shake));
}

void MainGameManager::HidePopup(const engine::Ref<engine::SceneObject>& popup) {
  if (Circle()) Circle()->ShowBlurObjects(true);
  StartRoutine(HidePopupAsync(popup));
}

// The reference is taken by value because the routine outlives the call: its frame needs its own
// copy across the wait.
engine::Task MainGameManager::HidePopupAsync(engine::Ref<engine::SceneObject> popup) {
  // Hiding a popup that is already closed ends here and leaves input as it is, so callers need not
  // check first.
  if (!popup || !popup->ActiveSelf()) co_return;
  co_await engine::tween::Scale(popup, 0.001f, 0.15f);
  // Tested again, since the object may have gone while the tween ran.
  if (popup) popup->SetActive(false);
  SetScreenInput(true);
}

void MainGameManager::ShowGenderPopup() { ShowPopup(screens_.GenderPopup); }
void MainGameManager::ShowAgePopup() { ShowPopup(screens_.AgePopup); }
void MainGameManager::ShowQuitPopup() { ShowPopup(screens_.QuitPopup); }
void MainGameManager::HideGenderPopup() { HidePopup(screens_.GenderPopup); }
void MainGameManager::HideAgePopup() { HidePopup(screens_.AgePopup); }
void MainGameManager::HideQuitPopup() { HidePopup(screens_.QuitPopup); }
void MainGameManager::HideBuyTipPopup() { HidePopup(screens_.BuyTipPopup); }
void MainGameManager::HideMainMenuPopup() { HidePopup(screens_.MainMenuPopup); }
void MainGameManager::HideLevelCompletePopup() { HidePopup(screens_.LevelCompletePopup); }
void MainGameManager::HideLocationCompletePopup() { HidePopup(screens_.LocationCompletePopup); }

bool MainGameManager::IsShown(const engine::Ref<engine::SceneObject>& object) const {
  return object && object->ActiveSelf();
}

void MainGameManager::ShowMainMenuPopup() {
  if (PlayScreenBusy() || tutorial_.PlayingTutorial) return;
  ShowPopup(screens_.MainMenuPopup);
}

void MainGameManager::ShowBuyTipPopup() {
  WordItemController* card = Circle() ? Circle()->CurrentWordItem() : nullptr;
  // With no circle the card is null and passes this test; a card already found needs no hint.
  if ((card != nullptr && card->WordIsMatched()) || tutorial_.SwipingDifenitionBar) return;

  const bool drawing = Circle() && Circle()->LineIsDrawning();
  const bool levelDone = Circle() && Circle()->LevelIsMatched();
  const bool tipStep = tutorial_.CurrentTutorialItem == TutorialItem::Tip && tutorial_.AllowHitTip;
  const bool playing = tutorial_.PlayingTutorial;
  // Outside the tutorial an unfinished level is enough. Inside it, the hint step must have set
  // AllowHitTip: playing with tipStep false gives false, playing with tipStep true gives true even
  // on a finished level.
  const bool mayAsk = !drawing && ((!levelDone && !playing) || (playing && tipStep));
  if (mayAsk) {
    if (screens_.HintPriceLabel) {
      const LanguageManager* language = LanguageManager::Instance();
      if (language != nullptr) language->SetLanguageFont(screens_.HintPriceLabel);
      // Without a language manager the label gets the Russian text.
      const bool english = language != nullptr && language->CurrentBuildLanguage == LanguageManager::Language::English;
      screens_.HintPriceLabel->SetText(std::string(english ? "Buy a hint\nfor " : "Купить подсказку\nза ") +
                              std::to_string(HintPrice) + "     ?");
    }
    ShowPopup(screens_.BuyTipPopup);
  }
  // StopTutorial clears PlayingTutorial and the current step, so both had to be read for mayAsk
  // before this point.
  if (tutorial_.CurrentTutorialItem == TutorialItem::Tip) {
    StopTutorial();
    if (profile_.Player) profile_.Player->tutorialWatched = true;
    SavePlayerProgress();
  }
}

void MainGameManager::ShowSettingsPopup() {
  ShowPopup(screens_.SettingsPopup);
  SoundManager* sound = SoundManager::Instance();
  if (sound != nullptr && profile_.Player) {
    if (sound->MusicSlider) sound->MusicSlider->SetValue(profile_.Player->MusicVolume);
    if (sound->EffectsSlider) sound->EffectsSlider->SetValue(profile_.Player->SoundVolume);
  }
  AccessibilitySettingsController* choices = AccessibilitySettingsController::Instance();
  if (choices != nullptr && profile_.Player) choices->ShowChoices(*profile_.Player);
  SendAmplitudeEvent(analytics::Event::Settings);
}

void MainGameManager::HideSettingsPopup(bool save) {
  HidePopup(screens_.SettingsPopup);
  // Closing without save still hides the popup but leaves the profile's settings untouched.
  if (!save || !profile_.Player) return;
  if (const AccessibilitySettingsController* choices = AccessibilitySettingsController::Instance()) {
    choices->ApplyChoices(*profile_.Player);
  }
  game::ApplyMotionPreference();
  const SoundManager* sound = SoundManager::Instance();
  if (sound == nullptr) return;
  if (sound->MusicSlider) profile_.Player->MusicVolume = sound->MusicSlider->Value();
  if (sound->EffectsSlider) profile_.Player->SoundVolume = sound->EffectsSlider->Value();
  // Vibration is on at exactly 1; a slider at 0.5, or a missing one, stores false.
  profile_.Player->AllowVibration = sound->VibrationSlider && sound->VibrationSlider->Value() == 1.0f;
  SavePlayerProgress();
}

void MainGameManager::ShowLevelCompletePopup() {
  // Hidden before the new popup is shown, because HidePopup brings the blur objects back and
  // ShowPopup must have the last word on them.
  HidePopup(screens_.MainMenuPopup);
  if (screens_.LevelCompletePopupController) {
    screens_.LevelCompletePopupController->SetLevelCompletePopup(CurrentSelectedLocation, LevelCompleteReward);
  }
  ShowPopup(screens_.LevelCompletePopup);
}

void MainGameManager::ShowLocationCompletePopup() {
  if (screens_.LocationCompletePopupController) {
    screens_.LocationCompletePopupController->SetLocationCompletePopup(CurrentSelectedLocation, LocationCompleteReward);
  }
  ShowPopup(screens_.LocationCompletePopup);
}
