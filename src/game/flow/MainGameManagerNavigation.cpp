// MainGameManager: the screens and the moves between them: the chapters menu with its scroll,
// a chapter's level menu, starting a level, the returns from the play screen with their
// slide-ins and music, quitting and the back key.
// It calls down into the play screen's circle to put a level on and roll it out, and asks it
// whether a trace or a match runs; the circle's reports come up through the profile and
// analytics routines, never as an answer to these calls.
#include <string>

#include "game/audio/SoundManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/MainGameManager.h"
#include "game/play/WordCirlceController.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/LevelWordsPopupController.h"
#include "game/ui/LevelButtonController.h"
#include "game/ui/LocationButtonController.h"
#include "game/ui/WordJournalController.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/Application.h"
#include "platform/core/Routine.h"
#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

namespace {

// The chapters menu's scrolling content: its height and local y at the top of the list, and
// how much one chapter row adds to either.
constexpr float kContentHeight = 186.0f;
constexpr float kContentTop = 653.2003f;
constexpr float kChapterRow = 31.0f;
// Rows left above the last opened chapter when the list scrolls to it.
constexpr int kRowsAboveLastOpen = 4;
constexpr float kChapterButtonScale = 0.31152f;
constexpr float kLevelButtonScale = 0.17f;
// Every slide-in of a menu is one jump of this power over this time.
constexpr float kJumpPower = 20.0f;
constexpr float kJumpDuration = 0.5f;
constexpr float kRolloutSpeed = 0.5f;

// Without a LanguageManager this is false, so the chapter label falls back to the Russian text.
bool English() {
  const LanguageManager* language = LanguageManager::Instance();
  return language != nullptr && language->CurrentBuildLanguage == LanguageManager::Language::English;
}

// Takes a null reference and does nothing with it, so the screen switches below need no check of
// their own for a screen the scene does not have.
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// The volume is read from the music slider when the sound starts; with no slider it plays at 1.0.
// With no SoundManager the call is silently dropped.
void MainGameManager::PlayMusic(InteractibleAudioType sound, bool loop) const {
  SoundManager* manager = SoundManager::Instance();
  if (manager == nullptr) return;
  const float volume = manager->MusicSlider ? manager->MusicSlider->Value() : 1.0f;
  manager->PlaySound(sound, 0.0f, 0.0f, volume, loop, 0);
}

void MainGameManager::StopMusic(InteractibleAudioType sound) const {
  if (SoundManager* manager = SoundManager::Instance()) manager->StopSound(sound, 0.0f);
}

bool MainGameManager::PlayScreenShown() const {
  return Circle() && Circle()->Object()->ActiveSelf();
}

bool MainGameManager::PlayScreenBusy() const {
  return Circle() &&
         (Circle()->Matching() || Circle()->LineIsDrawning());
}

bool MainGameManager::StillPlaying(const std::shared_ptr<LevelCollection>& level) const {
  return level && level == CurrentSelectedLevel && PlayScreenShown() && !IsShown(screens_.LocationMenu) &&
         !IsShown(screens_.LocationsMenu) && !IsShown(screens_.MainMenu);
}

void MainGameManager::Play() {
  StartRoutine(ShowLocationsMenuAsync());
  SendAmplitudeEvent(analytics::Event::Play);
}

void MainGameManager::ShowLocationsMenu() { StartRoutine(ShowLocationsMenuAsync()); }

void MainGameManager::BackToLocationsMenu() {
  SetShown(screens_.MainMenu, false);
  SetShown(screens_.LocationMenu, false);
  StartRoutine(ShowLocationsMenuAsync());
}

void MainGameManager::BackToMainMenu() {
  SetShown(screens_.MainMenu, true);
  SetShown(screens_.LocationMenu, false);
  SetShown(screens_.LocationsMenu, false);
}

engine::Task MainGameManager::ShowLocationsMenuAsync() {
  FetchProgress();
  SetShown(screens_.LocationsMenu, true);
  SetShown(screens_.MainMenu, false);
  DestroyLocationMenuButtons();

  const LevelManager* levels = LevelManager::Instance();
  if (levels == nullptr || !levels->CurrentLocationCollections() || !screens_.LocationsMenuContent) co_return;
  engine::Ref<engine::SceneObject> content = screens_.LocationsMenuContent;
  content->SetSize({content->Size().x, kContentHeight});
  engine::Vector3 position = content->LocalPosition();
  position.y = kContentTop;
  content->SetLocalPosition(position);

  const bool noProgress = !profile_.Player || profile_.Player->ProgressedLocations.empty();
  int lastOpen = 0;
  const auto& chapters = levels->CurrentLocationCollections()->Locations;
  for (std::size_t i = 0; i < chapters.size(); ++i) {
    if (!chapters[i] || !levels->LocationButtonTemplate) continue;
    engine::Ref<engine::SceneObject> button = engine::Instantiate(levels->LocationButtonTemplate, content);
    // A stable name per position, so the driver and the tests can press a chapter's button.
    button->SetName("ChapterButton" + std::to_string(i + 1));
    button->SetLocalScale({kChapterButtonScale, kChapterButtonScale, kChapterButtonScale});
    engine::Ref<LocationButtonController> controller = button->GetComponent<LocationButtonController>();
    if (!controller) continue;
    bool open = i == 0;
    if (!open && !noProgress) {
      const auto& previous = chapters[i - 1];
      open = previous && previous->LocationIsMatched();
      if (open) lastOpen = static_cast<int>(i);
    }
    controller->SetLocationButton(open, chapters[i]);
    LocationMenuButtons->push_back(controller);
  }
  if (chapters.size() > 4) {
    content->SetSize({content->Size().x, kContentHeight + kChapterRow * (static_cast<float>(chapters.size()) - 5.0f)});
  }

  co_await engine::Seconds(0.5f);
  if (lastOpen >= 5 && content) {
    // Raised by a row per chapter past the fifth, the last opened chapter stands fifth in the
    // window, in view; raised by lastOpen + 1 rows it would stand just above the window.
    engine::Vector3 scrolled = content->LocalPosition();
    scrolled.y += kChapterRow * static_cast<float>(lastOpen - kRowsAboveLastOpen);
    content->SetLocalPosition(scrolled);
  }
}

// The chapter is stored first because ShowLocationMenu takes no argument and builds its buttons
// from CurrentSelectedLocation.
void MainGameManager::SelectLocation(std::shared_ptr<Location> location) {
  CurrentSelectedLocation = std::move(location);
  ShowLocationMenu();
}

void MainGameManager::ShowLocationMenu() {
  DestroyLocationMenuButtons();
  DestroyLevelMenuButtons();
  SetShown(screens_.LocationsMenu, false);
  SetShown(screens_.MainMenu, false);
  SetShown(screens_.LocationMenu, true);
  if (!CurrentSelectedLocation) {
    engine::Log::Write("ShowLocationMenu: no chapter chosen");
    return;
  }
  if (const engine::Ref<engine::Text>& title = screens_.LocationNameLable) {
    if (const LanguageManager* language = LanguageManager::Instance()) language->SetLanguageFont(title);
    const std::int32_t number = CurrentSelectedLocation->LocationLevelIndex + 1;
    title->SetText((English() ? "Chapter " : "Глава ") + std::to_string(number));
  }

  const LevelManager* levels = LevelManager::Instance();
  if (levels == nullptr || !levels->LevelButtonTemplate) return;
  const auto& chapterLevels = CurrentSelectedLocation->Levels;
  for (std::size_t i = 0; i < chapterLevels.size(); ++i) {
    if (!chapterLevels[i]) continue;
    engine::Ref<engine::SceneObject> button =
        engine::Instantiate(levels->LevelButtonTemplate, screens_.LocationMenuButtonsContainer);
    button->SetName("LevelButton" + std::to_string(i + 1));
    button->SetLocalScale({kLevelButtonScale, kLevelButtonScale, kLevelButtonScale});
    engine::Ref<LevelButtonController> controller = button->GetComponent<LevelButtonController>();
    if (!controller) continue;
    const bool open = i == 0 || (chapterLevels[i - 1] && chapterLevels[i - 1]->LevelIsMatched());
    controller->SetLevel(open, static_cast<int>(i + 1), chapterLevels[i]);
    LevelMenuButtons->push_back(controller);
  }
}

void MainGameManager::SelectLevel(std::shared_ptr<LevelCollection> level, bool playMusic) {
  CurrentSelectedLevel = std::move(level);
  DestroyLocationMenuButtons();
  DestroyLevelMenuButtons();
  SetShown(screens_.LocationsMenu, false);
  SetShown(screens_.MainMenu, false);
  SetShown(screens_.LocationMenu, false);
  if (Circle()) {
    Circle()->Object()->SetActive(true);
    Circle()->SetWordCirle(CurrentSelectedLevel, true);
  }
  if (playMusic) {
    StopMusic(InteractibleAudioType::Piano_05);
    PlayMusic(InteractibleAudioType::Piano_03, false);
    PlayMusic(InteractibleAudioType::Backround, true);
  }
}

void MainGameManager::ReturnToLocationMenu() {
  if (!profile_.Player || !profile_.Player->tutorialWatched || PlayScreenBusy() || tutorial_.PlayingTutorial) return;
  StartRoutine(ReturnToLocationMenuAsync());
}

engine::Task MainGameManager::ReturnToLocationMenuAsync() {
  StopMusic(InteractibleAudioType::Backround);
  PlayMusic(InteractibleAudioType::Piano_05, false);
  StopMusic(InteractibleAudioType::Piano_03);
  ShowLocationMenu();
  if (screens_.LocationMenu) {
    const engine::Vector3 home = screens_.LocationMenu->LocalPosition();
    screens_.LocationMenu->SetLocalPosition({2000.0f, 0.0f, 0.0f});
    engine::tween::LocalJump(screens_.LocationMenu, home, kJumpPower, 1, kJumpDuration);
  }
  if (Circle()) {
    co_await StartRoutine(Circle()->RolloutWord(kRolloutSpeed));
    if (Circle()) Circle()->Object()->SetActive(false);
  }
}

void MainGameManager::ShowMainMenu() {
  StartRoutine(ShowMainMenuAsync());
  SendAmplitudeEvent(analytics::Event::GoToMainMenu);
}

engine::Task MainGameManager::ShowMainMenuAsync() {
  HidePopup(screens_.MainMenuPopup);
  PlayMusic(InteractibleAudioType::Piano_05, false);
  StopMusic(InteractibleAudioType::Piano_03);
  if (screens_.MainMenu) {
    screens_.MainMenu->SetActive(true);
    screens_.MainMenu->SetLocalPosition({1400.0f, 0.0f, 0.0f});
    engine::tween::LocalJump(screens_.MainMenu, {0.0f, 0.0f, 0.0f}, kJumpPower, 1, kJumpDuration);
  }
  if (screens_.MainBackGroundFade) {
    screens_.MainBackGroundFade->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    // The white ground is a flash under the slide, not the menus' ground: it fades while the
    // level rolls out, so the main menu then looks as it does at start-up.
    engine::tween::Color(screens_.MainBackGroundFade, {1.0f, 1.0f, 1.0f, 0.0f}, kRolloutSpeed);
  }
  if (Circle()) {
    co_await StartRoutine(Circle()->RolloutWord(kRolloutSpeed));
    if (Circle()) Circle()->Object()->SetActive(false);
  }
  StopMusic(InteractibleAudioType::Backround);
}

void MainGameManager::Quit() {
  SendFireBaseEvent(analytics::Event::Quit);
  engine::Application::Current().Quit();
}

void MainGameManager::ProccesEscapeButton() {
  if (PlayScreenBusy() || tutorial_.PlayingTutorial) return;
  // The level's words stand over a completion popup: back closes them onto it, as their own
  // button does; the completion popups themselves wait for a choice.
  if (IsShown(screens_.LevelWordsPopup)) {
    if (screens_.LevelWordsPopupController) screens_.LevelWordsPopupController->Close();
    return;
  }
  if (IsShown(screens_.LevelCompletePopup) || IsShown(screens_.LocationCompletePopup)) return;
  if (WordJournalController* journal = WordJournalController::Instance(); journal != nullptr && journal->Shown()) {
    journal->Back();
  } else if (PlayScreenShown()) {
    HidePopup(screens_.BuyTipPopup);
    HidePopup(screens_.QuitPopup);
    // Left open, the main-menu popup would stand over the level menu, and its yes would bring
    // the main menu up under that menu's grid.
    HidePopup(screens_.MainMenuPopup);
    ReturnToLocationMenu();
  } else if (IsShown(screens_.SettingsPopup)) {
    HidePopup(screens_.SettingsPopup);
  } else if (IsShown(screens_.MainMenu)) {
    if (!IsShown(screens_.QuitPopup)) ShowPopup(screens_.QuitPopup);
  } else if (IsShown(screens_.LocationMenu)) {
    BackToLocationsMenu();
  } else if (IsShown(screens_.LocationsMenu)) {
    BackToMainMenu();
  }
}

// Destroys the scene object of each button, not just its controller. The list is always replaced
// by an empty one, which callers count on when they push new buttons.
void MainGameManager::DestroyLocationMenuButtons() {
  if (LocationMenuButtons) {
    for (const auto& button : *LocationMenuButtons) {
      if (button) engine::Destroy(engine::Ref<engine::SceneObject>(button->Object()));
    }
  }
  LocationMenuButtons.emplace();
}

// The same for the level buttons: afterwards LevelMenuButtons holds an empty list, ready for
// push_back.
void MainGameManager::DestroyLevelMenuButtons() {
  if (LevelMenuButtons) {
    for (const auto& button : *LevelMenuButtons) {
      if (button) engine::Destroy(engine::Ref<engine::SceneObject>(button->Object()));
    }
  }
  LevelMenuButtons.emplace();
}

// Returns a copy, so a later rebuild of the menu does not change the caller's list; it is empty if
// no menu has been built yet.
std::vector<engine::Ref<LocationButtonController>> MainGameManager::ShownLocationButtons() const {
  return LocationMenuButtons ? *LocationMenuButtons : std::vector<engine::Ref<LocationButtonController>>{};
}

std::vector<engine::Ref<LevelButtonController>> MainGameManager::ShownLevelButtons() const {
  return LevelMenuButtons ? *LevelMenuButtons : std::vector<engine::Ref<LevelButtonController>>{};
}

engine::Task MainGameManager::PlayAsync() {
  StopMusic(InteractibleAudioType::Piano_05);
  PlayMusic(InteractibleAudioType::Piano_03, false);
  PlayMusic(InteractibleAudioType::Backround, true);
  engine::Tween jump;
  if (screens_.MainMenu) {
    screens_.MainMenu->SetLocalPosition({0.0f, 0.0f, 0.0f});
    jump = engine::tween::LocalJump(screens_.MainMenu, {-1400.0f, 0.0f, 0.0f}, kJumpPower, 1, kJumpDuration);
  }
  if (Circle()) Circle()->Object()->SetActive(true);
  SetNewWord(true);
  while (jump.IsPlaying()) co_await engine::NextFrame{};
  SetShown(screens_.MainMenu, false);
}

void MainGameManager::SetNewWord(bool loadFromMenu) {
  if (!pools_.CurrentLevelsDataBase || !Circle()) return;
  std::shared_ptr<LevelCollection> level = GetRandomLevel();
  // An empty pool has no level to play; the play screen keeps what it shows.
  if (!level) return;
  Circle()->SetWordCirle(std::move(level), loadFromMenu);
}

std::shared_ptr<MainGameManager::LevelCollection> MainGameManager::GetRandomLevel() const {
  if (!pools_.CurrentLevelsDataBase) return nullptr;
  const LevelsDataBase& pools = *pools_.CurrentLevelsDataBase;
  const std::vector<std::shared_ptr<LevelCollection>>* chosen[] = {&pools.FirstLevels, &pools.SecondLevels,
                                                                  &pools.ThirdLevels, &pools.FourthLevels};
  const auto& pool = *chosen[engine::Random::Range(1, 5) - 1];
  if (pool.empty()) return nullptr;
  return pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
}

void MainGameManager::ShowLocationMenuFromPlay() {
  StopMusic(InteractibleAudioType::Backround);
  PlayMusic(InteractibleAudioType::Piano_05, false);
  StopMusic(InteractibleAudioType::Piano_03);
  ShowLocationMenu();
  if (Circle()) Circle()->Object()->SetActive(false);
}

// With 3 of 10 levels finished, next is 3, the index of the fourth level, which starts at once.
// With all 10 finished, 10 is out of range and the level menu opens instead.
void MainGameManager::ContinueLocation(const std::shared_ptr<Location>& location) {
  if (!location) return;
  const std::int32_t next = location->LocationProgress();
  // Levels open in order, so the count of finished ones is the first open one; a stored chapter
  // can hold more finished levels than it has, or all of them: then its level menu is shown.
  if (next >= 0 && static_cast<std::size_t>(next) < location->Levels.size() &&
      location->Levels[static_cast<std::size_t>(next)]) {
    SelectLevel(location->Levels[static_cast<std::size_t>(next)], false);
    return;
  }
  // Set before the call, because the level menu is built from this member.
  CurrentSelectedLocation = location;
  ShowLocationMenuFromPlay();
}

void MainGameManager::BackToLevelsFrom(const engine::Ref<engine::SceneObject>& popup,
                                       const std::shared_ptr<Location>& location) {
  HidePopup(popup);
  if (location) CurrentSelectedLocation = location;
  ShowLocationMenuFromPlay();
}
