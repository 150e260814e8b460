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
#include "game/ui/LocationCompleteController.h"
#include "platform/core/RefRemap.h"
#include "game/ui/PlayerPreferences.h"

ENGINE_REFS(MainGameScreens, MainBackGround, MainBackGroundFade, MainWordCirlceController, MainMenu, LocationsMenu,
            LocationsMenuContent, LocationMenu, LocationMenuButtonsContainer, LocationNameLable, FPS, DebugLine,
            MainMenuPopup, BuyTipPopup, QuitPopup, SettingsPopup, LevelCompletePopup, LocationCompletePopup,
            LevelWordsPopup, LevelCompletePopupController, LocationCompletePopupController, GenderPopup, AgePopup, HintPriceLabel,
            MainGraphicRaycaster, MainMenuGraphicRaycaster, DefenitionBarTutorialal, WordCircleTutorial, TipTutorial)
ENGINE_REFS(MainGameTutorialGates, CurrentTutorialObject)
// The controller's references are those of its parts.
ENGINE_REFS(MainGameManager, static_cast<MainGameScreens&>(*this), static_cast<MainGameTutorialGates&>(*this))

MainGameManager* MainGameManager::Instance() { return game::InstanceSlot<MainGameManager>::Get(); }

void MainGameManager::Awake() {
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

  LoadPlayer();
  game::ApplyMotionPreference();
  ShowFirstScreen();

  if (MainWordCirlceController) MainWordCirlceController->Object()->SetActive(false);

  if (SoundManager* sound = SoundManager::Instance()) {
    sound->SetSliderValues(Player->MusicVolume, Player->SoundVolume, Player->AllowVibration ? 1.0f : 0.0f);
  } else {
    engine::Log::Write("No SoundManager instance: sound sliders not set");
  }

  StartRoutine(PlayBackgroundAsync());
}

void MainGameManager::ShowFirstScreen() {
  if (Player->gender.empty()) {
    ShowPopup(GenderPopup);
  } else if (Player->age.empty()) {
    ShowPopup(AgePopup);
  } else {
    if (GenderPopup) engine::Destroy(GenderPopup);
    if (AgePopup) engine::Destroy(AgePopup);
    if (MainMenu) MainMenu->SetActive(true);
  }
}

void MainGameManager::Update() {
  // The back key (Escape on the desktop) acts in every frame it is reported down, on every platform.
  if (engine::Input::Current().GetKeyDown(engine::Key::Back)) ProccesEscapeButton();
  UpdateReadouts();
  if (engine::KeyValueStore* store = engine::KeyValueStore::Current()) {
    store->RetryPendingWrites(engine::Time::RealtimeSinceStartup());
  }
}

