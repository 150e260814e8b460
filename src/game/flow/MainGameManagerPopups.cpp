// MainGameManager: opening and closing popups, with their animation and the screens' input.
#include "game/flow/MainGameManager.h"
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
