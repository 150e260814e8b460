/*
 * Brings the game up and keeps it ticking. Start applies the language, loads the player, picks the
 * first screen from the profile, passes the stored sound settings on and starts the background
 * routine. Update then refreshes the readouts and gives the key-value store its turn to retry
 * writes. Player is the shared state: what follows LoadPlayer in Start reads it without a null
 * check.
 */
#include "game/MainGameManager.h"

#include "audio/SoundManager.h"
#include "game/InstanceSlot.h"
#include "platform/base/Log.h"
#include "platform/core/Application.h"
#include "platform/core/RefRemap.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/store/KeyValueStore.h"
#include "play/WordCirlceController.h"
#include "ui/LanguageManager.h"
#include "ui/LevelCompletePopupController.h"
#include "ui/LocationCompleteController.h"

MainGameManager* MainGameManager::Instance() { return game::InstanceSlot<MainGameManager>::Get(); }

void MainGameManager::Awake() {
  // Instance reads this same slot, so it cannot answer this object before Awake has run.
  game::InstanceSlot<MainGameManager>::Register(*this, game::SlotRule::NewestReplaces, "MainGameManager");
}

void MainGameManager::Start() {
  if (LanguageManager* language = LanguageManager::Instance()) {
    language->SetLanguage();
  } else {
    engine::Log::Write("No LanguageManager instance: interface texts not applied");
  }
  CurrentTutorialItem = TutorialItem::None;

  engine::Application& application = engine::Application::Current();
  application.SetTargetFrameRate(60);
  application.SetRunInBackground(false);

  // Must come before ShowFirstScreen and the slider values below, which both dereference Player.
  LoadPlayer();
  ShowFirstScreen();

  if (MainWordCirlceController) MainWordCirlceController->Object()->SetActive(false);

  if (SoundManager* sound = SoundManager::Instance()) {
    // The vibration switch travels as a slider value too, so the flag becomes 1 or 0.
    sound->SetSliderValues(Player->MusicVolume, Player->SoundVolume, Player->AllowVibration ? 1.0f : 0.0f);
  } else {
    engine::Log::Write("No SoundManager instance: sound sliders not set");
  }

  StartRoutine(PlayBackgroundAsync());
}

void MainGameManager::ShowFirstScreen() {
  // The order makes the questions resumable: a profile with a gender but no age goes straight to
  // AgePopup, and one with both skips to the menu.
  if (Player->gender.empty()) {
    ShowPopup(GenderPopup);
  } else if (Player->age.empty()) {
    ShowPopup(AgePopup);
  } else {
    // With both answers stored the popups have no further use in this branch, so they are
    // destroyed rather than hidden.
    if (GenderPopup) engine::Destroy(GenderPopup);
    if (AgePopup) engine::Destroy(AgePopup);
    if (MainMenu) MainMenu->SetActive(true);
  }
}

void MainGameManager::Update() {
  UpdateReadouts();
  if (engine::KeyValueStore* store = engine::KeyValueStore::Current()) {
    // Runs every frame on real time rather than game time; without a current store there is
    // nothing to retry.
    store->RetryPendingWrites(engine::Time::RealtimeSinceStartup());
  }
}

// The list is kept by hand: an object reference added to the class is not remapped here until it
// gets a line of its own.
void MainGameManager::RemapRefs(const engine::RefRemap& remap) {
  remap.Remap(MainBackGround);
  remap.Remap(MainBackGroundFade);
  remap.Remap(MainWordCirlceController);
  remap.Remap(MainMenu);
  remap.Remap(LocationsMenu);
  remap.Remap(LocationsMenuContent);
  remap.Remap(LocationMenu);
  remap.Remap(LocationMenuButtonsContainer);
  remap.Remap(LocationNameLable);
  remap.Remap(FPS);
  remap.Remap(DebugLine);
  remap.Remap(MainMenuPopup);
  remap.Remap(BuyTipPopup);
  remap.Remap(QuitPopup);
  remap.Remap(SettingsPopup);
  remap.Remap(LevelCompletePopup);
  remap.Remap(LocationCompletePopup);
  remap.Remap(LevelCompletePopupController);
  remap.Remap(LocationCompletePopupController);
  remap.Remap(GenderPopup);
  remap.Remap(AgePopup);
  remap.Remap(HintPriceLabel);
  remap.Remap(MainGraphicRaycaster);
  remap.Remap(MainMenuGraphicRaycaster);
  remap.Remap(DefenitionBarTutorialal);
  remap.Remap(WordCircleTutorial);
  remap.Remap(TipTutorial);
  remap.Remap(CurrentTutorialObject);
}
