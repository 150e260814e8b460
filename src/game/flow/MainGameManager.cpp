// MainGameManager: its instance slot, its reference lists, start-up and the per-frame work.
#include "game/flow/MainGameManager.h"

#include "game/audio/SoundManager.h"
#include "game/flow/InstanceSlot.h"
#include "platform/base/Log.h"
#include "platform/core/Application.h"
#include "platform/core/Input.h"
#include "platform/core/Key.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/store/KeyValueStore.h"
#include "game/play/WordCirlceController.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/LevelCompletePopupController.h"
#include "game/ui/LevelWordsPopupController.h"
#include "game/ui/LocationCompleteController.h"
#include "platform/core/RefRemap.h"
#include "game/ui/PlayerPreferences.h"

// Each part lists its own references; the controller's are those of its parts (the profile and
// the generation state hold none).
ENGINE_REFS(MainGameScreens, MainBackGround, MainBackGroundFade, MainWordCirlceController, MainMenu, LocationsMenu,
            LocationsMenuContent, LocationMenu, LocationMenuButtonsContainer, LocationNameLable, FPS, DebugLine,
            MainMenuPopup, BuyTipPopup, QuitPopup, SettingsPopup, LevelCompletePopup, LocationCompletePopup,
            LevelWordsPopup, LevelWordsPopupController, LevelCompletePopupController, LocationCompletePopupController,
            GenderPopup, AgePopup, HintPriceLabel, MainGraphicRaycaster, MainMenuGraphicRaycaster,
            DefenitionBarTutorialal, WordCircleTutorial, TipTutorial)
ENGINE_REFS(MainGameTutorialGates, CurrentTutorialObject)
ENGINE_REFS(MainGameManager, screens_, tutorial_)

MainGameManager* MainGameManager::Instance() { return game::InstanceSlot<MainGameManager>::Get(); }

// Null when the reference is unset or its object was destroyed, so callers test the result before
// using it.
WordCirlceController* MainGameManager::Circle() const { return screens_.MainWordCirlceController.Get(); }

void MainGameManager::Awake() {
  // The latest controller takes the slot even while an earlier one still exists, so Instance() can
  // change its answer after a new one awakes.
  game::InstanceSlot<MainGameManager>::Register(*this, game::SlotRule::NewestReplaces, "MainGameManager");
}

void MainGameManager::Start() {
  if (LanguageManager* language = LanguageManager::Instance()) {
    language->SetLanguage();
  } else {
    // A missing manager costs only its own step; start-up carries on.
    engine::Log::Write("No LanguageManager instance: interface texts not applied");
  }
  tutorial_.CurrentTutorialItem = TutorialItem::None;

  engine::Application& application = engine::Application::Current();
  application.SetTargetFrameRate(60);
  application.SetRunInBackground(false);

  // Must come before ShowFirstScreen and the slider set-up, which both dereference the profile
  // without a null check.
  LoadPlayer();
  game::ApplyMotionPreference();
  ShowFirstScreen();

  if (Circle()) Circle()->Object()->SetActive(false);

  if (SoundManager* sound = SoundManager::Instance()) {
    const User& player = *profile_.Player;
    // The stored switch becomes exactly 1 or 0 because PlaySound compares the vibration slider
    // with 1.0f for equality; a value such as 0.9 would count as off.
    sound->SetSliderValues(player.MusicVolume, player.SoundVolume, player.AllowVibration ? 1.0f : 0.0f);
  } else {
    engine::Log::Write("No SoundManager instance: sound sliders not set");
  }

  // Started last, so the profile is loaded and any sliders are set before the routine first runs.
  StartRoutine(PlayBackgroundAsync());
}

// Asks for one missing answer at a time, gender before age. A profile with both empty gets only
// the gender popup here; one with a gender but no age gets the age popup. The main menu is
// switched on here only when both are filled.
void MainGameManager::ShowFirstScreen() {
  if (profile_.Player->gender.empty()) {
    ShowPopup(screens_.GenderPopup);
  } else if (profile_.Player->age.empty()) {
    ShowPopup(screens_.AgePopup);
  } else {
    // With both answers stored the popups are destroyed rather than hidden, so code that uses
    // these references later must allow for them being empty.
    if (screens_.GenderPopup) engine::Destroy(screens_.GenderPopup);
    if (screens_.AgePopup) engine::Destroy(screens_.AgePopup);
    if (screens_.MainMenu) screens_.MainMenu->SetActive(true);
  }
}

void MainGameManager::Update() {
  // The back key (Escape on the desktop) acts in every frame it is reported down, on every platform.
  if (engine::Input::Current().GetKeyDown(engine::Key::Back)) ProccesEscapeButton();
  UpdateReadouts();
  if (engine::KeyValueStore* store = engine::KeyValueStore::Current()) {
    // Called every frame, so pending writes are retried only while this controller is being
    // updated.
    store->RetryPendingWrites(engine::Time::RealtimeSinceStartup());
  }
}

