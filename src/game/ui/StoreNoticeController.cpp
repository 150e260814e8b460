/*
 * Start words the notice from Notice and opens its popup through MainGameManager, and Confirm
 * reads the same field to choose between closing and quitting, so Notice must be set before Start
 * runs.
 */
#include "game/ui/StoreNoticeController.h"

#include "game/flow/InstanceSlot.h"
#include "game/flow/MainGameManager.h"
#include "game/ui/LanguageManager.h"

ENGINE_REFS(StoreNoticeController, Popup, MessageLabel, ButtonLabel)

StoreNoticeController* StoreNoticeController::Instance() { return game::InstanceSlot<StoreNoticeController>::Get(); }

void StoreNoticeController::Awake() {
  game::InstanceSlot<StoreNoticeController>::Register(*this, game::SlotRule::NewestReplaces, "StoreNoticeController");
}

void StoreNoticeController::Start() {
  MainGameManager* game = MainGameManager::Instance();
  // With no notice or no game manager to open the popup, the labels stay as they were.
  if (Notice == StoreNotice::None || game == nullptr) return;
  const LanguageManager* language = LanguageManager::Instance();
  // Without a language manager the text falls back to English, and the labels keep their own font.
  const bool english = language == nullptr || language->CurrentBuildLanguage == LanguageManager::Language::English;
  if (MessageLabel) {
    if (language != nullptr) language->SetLanguageFont(MessageLabel);
    MessageLabel->SetText(StoreNoticeText(Notice, english));
  }
  if (ButtonLabel) {
    if (language != nullptr) language->SetLanguageFont(ButtonLabel);
    ButtonLabel->SetText(StoreNoticeButton(Notice, english));
  }
  game->ShowPopup(Popup);
}

void StoreNoticeController::Confirm() {
  MainGameManager* game = MainGameManager::Instance();
  if (game == nullptr) return;
  // InUse returns here, so its popup is not hidden before the game quits.
  if (Notice == StoreNotice::InUse) {
    game->Quit();
    return;
  }
  game->HidePopup(Popup);
}
