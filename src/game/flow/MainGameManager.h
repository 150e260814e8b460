#pragma once
// The game's central controller, reached by every other controller through its instance slot.
// It owns the player's profile and its storage, holds every screen and popup of the scene,
// the chosen chapter and level and the tutorial state, and runs start-up, the popups' opening
// and closing, the merge of stored progress and the per-frame read-outs.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/LevelCollection.h"
#include "data/LevelsDataBase.h"
#include "data/Location.h"
#include "data/MainGameManagerDataBase.h"
#include "data/SerializedWord.h"
#include "data/User.h"
#include "platform/core/ComponentOf.h"
#include "platform/core/RefRemap.h"
#include "platform/core/InputRaycaster.h"
#include "platform/core/Ref.h"
#include "platform/core/RoutineHandle.h"
#include "platform/core/SceneObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "data/LevelGenerator.h"
#include "game/analytics/AnalyticsEvent.h"
#include "game/audio/InteractibleAudioType.h"
#include "game/flow/MainGameLevelPools.h"
#include "game/flow/MainGameProfile.h"
#include "game/flow/MainGameScreens.h"
#include "game/flow/MainGameTutorialGates.h"
#include "platform/core/Task.h"

class LocationButtonController;
class LevelButtonController;

// One class in a few parts, each a member with its own list of references: its profile
// (MainGameProfile), its screens and popups (MainGameScreens), its tutorial gates
// (MainGameTutorialGates) and its generation state (MainGameLevelPools). The selection and the
// behaviour are the controller's own. The names the design gives on the controller stay on it as
// accessors; the tutorial's state is written only through the controller's own methods.
class MainGameManager : public engine::ComponentOf<MainGameManager> {
 public:
  using SerializedWord = data::SerializedWord;
  using User = data::User;
  using DataBase = data::MainGameManagerDataBase;
  using Location = data::Location;
  using LevelCollection = data::LevelCollection;
  using LevelsDataBase = data::LevelsDataBase;
  using TutorialItem = MainGameTutorialGates::TutorialItem;

  static constexpr std::int32_t LevelCompleteReward = 15;
  static constexpr std::int32_t LocationCompleteReward = 60;
  static constexpr std::int32_t HintPrice = 30;
  static constexpr std::int32_t StartCoinsAmount = 450;
  // Coins are never fewer than none nor more than this (far beyond any real play).
  static constexpr std::int32_t MaxCoins = 999'999'999;
  static std::int32_t ClampCoins(std::int64_t coins);

  // The store key of the profile, and the key an unreadable profile is kept under.
  static constexpr const char* PlayerKey = "Player";
  static constexpr const char* UnreadablePlayerKey = "Player.unreadable";

  // The registered controller (the newest one made), or nullptr.
  static MainGameManager* Instance();

  // --- its profile (MainGameProfile) ---
  // The profile; null until start-up has read or made it. Its fields are read and changed
  // directly; the coins change through AddCoins.
  const std::shared_ptr<User>& Player() const { return profile_.Player; }

  // --- its screens and popups (MainGameScreens) ---
  // The scene builder wires them here; everyone else reads them by name below.
  MainGameScreens& Screens() { return screens_; }
  const MainGameScreens& Screens() const { return screens_; }
  const engine::Ref<engine::SceneObject>& MainBackGround() const { return screens_.MainBackGround; }
  const engine::Ref<engine::Image>& MainBackGroundFade() const { return screens_.MainBackGroundFade; }
  const engine::Ref<WordCirlceController>& MainWordCirlceController() const {
    return screens_.MainWordCirlceController;
  }
  const engine::Ref<engine::SceneObject>& MainMenu() const { return screens_.MainMenu; }
  const engine::Ref<engine::SceneObject>& LocationsMenu() const { return screens_.LocationsMenu; }
  const engine::Ref<engine::SceneObject>& LocationsMenuContent() const { return screens_.LocationsMenuContent; }
  const engine::Ref<engine::SceneObject>& LocationMenu() const { return screens_.LocationMenu; }
  const engine::Ref<engine::SceneObject>& LocationMenuButtonsContainer() const {
    return screens_.LocationMenuButtonsContainer;
  }
  const engine::Ref<engine::Text>& LocationNameLable() const { return screens_.LocationNameLable; }
  const engine::Ref<engine::Text>& FPS() const { return screens_.FPS; }
  const engine::Ref<engine::Text>& DebugLine() const { return screens_.DebugLine; }
  const engine::Ref<engine::SceneObject>& MainMenuPopup() const { return screens_.MainMenuPopup; }
  const engine::Ref<engine::SceneObject>& BuyTipPopup() const { return screens_.BuyTipPopup; }
  const engine::Ref<engine::SceneObject>& QuitPopup() const { return screens_.QuitPopup; }
  const engine::Ref<engine::SceneObject>& SettingsPopup() const { return screens_.SettingsPopup; }
  const engine::Ref<engine::SceneObject>& LevelCompletePopup() const { return screens_.LevelCompletePopup; }
  const engine::Ref<engine::SceneObject>& LocationCompletePopup() const { return screens_.LocationCompletePopup; }
  const engine::Ref<engine::SceneObject>& LevelWordsPopup() const { return screens_.LevelWordsPopup; }
  const engine::Ref<::LevelWordsPopupController>& LevelWordsPopupController() const {
    return screens_.LevelWordsPopupController;
  }
  const engine::Ref<::LevelCompletePopupController>& LevelCompletePopupController() const {
    return screens_.LevelCompletePopupController;
  }
  const engine::Ref<LocationCompleteController>& LocationCompletePopupController() const {
    return screens_.LocationCompletePopupController;
  }
  const engine::Ref<engine::SceneObject>& GenderPopup() const { return screens_.GenderPopup; }
  const engine::Ref<engine::SceneObject>& AgePopup() const { return screens_.AgePopup; }
  const engine::Ref<engine::Text>& HintPriceLabel() const { return screens_.HintPriceLabel; }
  const engine::Ref<engine::InputRaycaster>& MainGraphicRaycaster() const { return screens_.MainGraphicRaycaster; }
  const engine::Ref<engine::InputRaycaster>& MainMenuGraphicRaycaster() const {
    return screens_.MainMenuGraphicRaycaster;
  }
  const engine::Ref<engine::SceneObject>& DefenitionBarTutorialal() const { return screens_.DefenitionBarTutorialal; }
  const engine::Ref<engine::SceneObject>& WordCircleTutorial() const { return screens_.WordCircleTutorial; }
  const engine::Ref<engine::SceneObject>& TipTutorial() const { return screens_.TipTutorial; }

  // --- its tutorial gates (MainGameTutorialGates): read here, written by its tutorial routines ---
  bool PlayingTutorial() const { return tutorial_.PlayingTutorial; }
  bool DefenitionBarTutorialPlayed() const { return tutorial_.DefenitionBarTutorialPlayed; }
  bool WordCircleTutorialPlayed() const { return tutorial_.WordCircleTutorialPlayed; }
  bool TipTutorialPlayed() const { return tutorial_.TipTutorialPlayed; }
  bool AllowSwipeDifinitionBar() const { return tutorial_.AllowSwipeDifinitionBar; }
  bool AllowHitTip() const { return tutorial_.AllowHitTip; }
  bool AllowLineWord() const { return tutorial_.AllowLineWord; }
  bool SwipingDifenitionBar() const { return tutorial_.SwipingDifenitionBar; }
  TutorialItem CurrentTutorialItem() const { return tutorial_.CurrentTutorialItem; }
  const engine::Ref<engine::SceneObject>& CurrentTutorialObject() const { return tutorial_.CurrentTutorialObject; }
  // The definition bar's swiper reports its drag begun and its move ended.
  void SetSwipingDifenitionBar(bool swiping) { tutorial_.SwipingDifenitionBar = swiping; }

  // --- its generation state (MainGameLevelPools) ---
  // Per-frame mirrors of the generated level pools' sizes, and the generation's progress counter.
  std::int32_t FirstLevelsCount() const { return pools_.FirstLevelsCount; }
  std::int32_t SecondLevelsCount() const { return pools_.SecondLevelsCount; }
  std::int32_t ThirdLevelsCount() const { return pools_.ThirdLevelsCount; }
  std::int32_t FourthLevelsCount() const { return pools_.FourthLevelsCount; }
  std::int32_t CurrentWordInBase() const { return pools_.CurrentWordInBase; }
  const std::shared_ptr<DataBase>& NounWordDataBase() const { return pools_.NounWordDataBase; }
  const std::shared_ptr<DataBase>& AdjWordDataBase() const { return pools_.AdjWordDataBase; }
  const std::shared_ptr<DataBase>& CommonDataBase() const { return pools_.CommonDataBase; }
  const std::shared_ptr<LevelsDataBase>& CurrentLevelsDataBase() const { return pools_.CurrentLevelsDataBase; }

  // --- selection ---
  std::shared_ptr<Location> CurrentSelectedLocation;
  std::shared_ptr<LevelCollection> CurrentSelectedLevel;

  // --- lifecycle (MainGameManager.cpp) ---
  void Awake() override;
  void Start() override;
  void Update() override;
  void RemapRefs(const engine::RefRemap& remap) override;

  // --- profile (MainGameManagerProfile.cpp) ---
  // Stores the whole profile as JSON under "Player"; nothing without a profile.
  void SavePlayerProgress();
  // Marks the current card's word found and/or records its hint positions, registers the
  // chapter in the profile once, and saves; nothing without a chosen chapter and level.
  void UpdateProgress(bool wordIsMatched, std::optional<std::vector<std::int32_t>> activatedIndexes);
  // The same for the record a card holds, as the card hands it over (never looked up again); a
  // record that is not one of the selected level's changes nothing.
  void UpdateProgress(const std::shared_ptr<SerializedWord>& record, bool wordIsMatched,
                      std::optional<std::vector<std::int32_t>> activatedIndexes);
  // A card's word was just found: its coins are paid and it is saved, with the level's reward
  // when it was the level's last word, in one write.
  void RecordFoundWord(const std::shared_ptr<SerializedWord>& record, std::int32_t coins);
  // The one way the profile's coins change: a found letter's coin, a hint's price, a reward.
  // The count stays within none and MaxCoins.
  void AddCoins(std::int64_t amount);

  // --- popups (MainGameManagerPopups.cpp) ---
  // Opens a popup: blur off, screens' input off, grow to full size and shake.
  void ShowPopup(const engine::Ref<engine::SceneObject>& popup);
  // Closes a popup: blur on, then shrink, hide, and screens' input on again.
  void HidePopup(const engine::Ref<engine::SceneObject>& popup);
  void ShowGenderPopup();
  void ShowAgePopup();
  void ShowQuitPopup();
  void HideGenderPopup();
  void HideAgePopup();
  void HideQuitPopup();
  void HideBuyTipPopup();
  void HideMainMenuPopup();
  void HideLevelCompletePopup();
  void HideLocationCompletePopup();
  // Opens the main-menu popup unless the play screen is matching, tracing or in a tutorial.
  void ShowMainMenuPopup();
  // Opens the hint popup with its price when a hint may be asked for; ends the hint tutorial.
  void ShowBuyTipPopup();
  // Opens the settings popup with the stored volumes on the music and effects sliders.
  void ShowSettingsPopup();
  // Closes the settings popup; with save the sliders' values become the profile's and are stored.
  void HideSettingsPopup(bool save);
  // The settings popup's apply and close controls.
  void ApplySettings() { HideSettingsPopup(true); }
  void CloseSettings() { HideSettingsPopup(false); }
  // Fills (paying the level's reward once) and opens the level-complete popup.
  void ShowLevelCompletePopup();
  // Fills (paying the chapter's reward once) and opens the chapter-complete popup.
  void ShowLocationCompletePopup();

  // --- screens and navigation (MainGameManagerNavigation.cpp) ---
  // Main menu to the chapters menu, reported as Play.
  void Play();
  // Opens the chapters menu without a report.
  void ShowLocationsMenu();
  // Leaves the play screen for the main menu (the main-menu popup's confirmation).
  void ShowMainMenu();
  // Chooses a chapter and shows its level menu.
  void SelectLocation(std::shared_ptr<Location> location);
  // Draws and shows the level menu of CurrentSelectedLocation.
  void ShowLocationMenu();
  // Starts a level on the play screen; playMusic restarts the play music (a level button).
  void SelectLevel(std::shared_ptr<LevelCollection> level, bool playMusic);
  // Play screen back to the level menu, once the tutorial is done and nothing is in progress.
  void ReturnToLocationMenu();
  // Chapters menu to the main menu.
  void BackToMainMenu();
  // Level menu to the chapters menu.
  void BackToLocationsMenu();
  // Reports Quit and ends the program.
  void Quit();
  // The back key's action; called every frame the key is down.
  void ProccesEscapeButton();
  // Quick play: a random level of CurrentLevelsDataBase, entered from the main menu.
  engine::Task PlayAsync();
  // Starts a random level of CurrentLevelsDataBase, if there are pools.
  void SetNewWord(bool loadFromMenu);
  // Leaves the play screen for the level menu of CurrentSelectedLocation at once, with the
  // music of a return (a finished chapter that has no level left to go on with).
  void ShowLocationMenuFromPlay();
  // Starts the first unfinished level of location without restarting the music, or shows its
  // level menu when every level is finished.
  void ContinueLocation(const std::shared_ptr<Location>& location);
  // The play screen is up, on level, and the player has not left it for a menu.
  bool StillPlaying(const std::shared_ptr<LevelCollection>& level) const;
  // A completion popup's way back: closes popup and shows the level menu of location.
  void BackToLevelsFrom(const engine::Ref<engine::SceneObject>& popup, const std::shared_ptr<Location>& location);
  // The chapter and level buttons now shown (empty before a menu was drawn).
  std::vector<engine::Ref<LocationButtonController>> ShownLocationButtons() const;
  std::vector<engine::Ref<LevelButtonController>> ShownLevelButtons() const;

  // Merges the stored chapters into the loaded chapter list, as opening the chapters menu does.
  void MergeStoredProgress() { FetchProgress(); }

  // --- tutorials (MainGameManagerTutorial.cpp) ---
  // Step 1 (the definition bar), step 2 (the word circle) and step 3 (the hint), after delay seconds.
  void PlayDefenitionTutorial(float delay);
  void PlayWordCircleTutorial(float delay);
  void PlayTipTutorial(float delay);
  // Ends the tutorial step on show: its routine stops, its pointer hides, no step is playing.
  void StopTutorial();

  // --- rewards (MainGameManagerProfile.cpp) ---
  // Coins already paid as the reward of level (with its last word, or by a completion popup).
  std::int32_t PaidRewardFor(const std::shared_ptr<LevelCollection>& level) const;
  // The part of reward for level not paid yet, now counted as paid: a reward is never paid twice.
  std::int32_t SettleReward(const std::shared_ptr<LevelCollection>& level, std::int32_t reward);
  // A completion popup's reward for the current level: what is still owed of it is paid and
  // the profile saved.
  void PayOwedReward(std::int32_t reward);

  // --- analytics (MainGameManagerAnalytics.cpp) ---
  // The product-analytics report of ev (two for a finished chapter); nothing without a client.
  void SendAmplitudeEvent(analytics::Event ev);
  // The same for an event about word, the record of the card it concerns.
  void SendAmplitudeEvent(analytics::Event ev, const std::shared_ptr<SerializedWord>& word);
  // The app-analytics report of ev; nothing without FireBaseInit's instance.
  void SendFireBaseEvent(analytics::Event ev);

  // --- read-outs (MainGameManagerReadouts.cpp) ---
  // Appends text and "___" to the debug line, clearing it first when it overflows its box.
  void SetDebugText(const std::string& text);

  // --- level generation (MainGameManagerGeneration.cpp): a development hook; named by the design;
  // unused here (the content tools generate the levels, the tests drive it) ---
  // Gives the generator its inputs; either may be null (it then adds no words).
  void SetWordDataBases(std::shared_ptr<DataBase> nouns, std::shared_ptr<DataBase> adjectives);
  // Fills the length pools from the nouns followed by the adjectives and starts
  // CreateDataBaseLevels (a running one is stopped first); without either database it does nothing.
  void GenerateLevels();
  // The timed routine: one seed per frame through the four phases, then the pool file text.
  engine::Task CreateDataBaseLevels();
  bool GenerationRunning() const { return pools_.Generation.IsRunning(); }
  // Pool file text of the last finished run; empty until one finished.
  const std::optional<std::string>& PoolFileText() const { return pools_.PoolFileText; }
  // Characters of the card's part of the definition.
  static std::int32_t GetDefenitionLenght(const SerializedWord& word);
  // True when every letter of word1 occurs in word2 exactly as often as in word1.
  static bool CheckWord(std::string_view word1, std::string_view word2);
  // Appends one level per not-yet-used word of words that has letter-count partners.
  static void PopulateCollections(std::vector<std::shared_ptr<LevelCollection>>& collection,
                                  const std::vector<std::shared_ptr<SerializedWord>>& words);

 private:
  friend struct MainGameManagerProbe;  // tests reach the private steps through it

  // MainGameManager.cpp
  // Start-up step 5: the questionnaire gate.
  void ShowFirstScreen();
  // The play screen's controller (MainWordCirlceController), or null.
  WordCirlceController* Circle() const;
  // MainGameManagerProfile.cpp
  // Start-up step 4: the stored profile, or a new one (an unreadable one is kept aside).
  void LoadPlayer();
  static std::shared_ptr<User> NewPlayer();
  // Merges the stored chapters into the loaded chapter list.
  void FetchProgress();
  std::int32_t GetWordIndex() const;
  // The index of word among the selected level's words, by the first record spelling it; 0 without one.
  std::int32_t GetWordIndex(const SerializedWord* word) const;
  // The record of the current card's word in the selected level, found by its word.
  std::shared_ptr<SerializedWord> CurrentCardRecord() const;
  std::int32_t GetLevelIndex() const;
  // Pays the reward of a level that its last word just finished, in the same save as the word.
  void PayRewardWithLastWord(bool levelWasMatched);
  // MainGameManagerAnalytics.cpp
  // The product-analytics report of ev about the word of that index and name.
  void SendAmplitudeReport(analytics::Event ev, std::int32_t wordIndex, const std::string& wordName);
  // MainGameManagerReadouts.cpp
  void UpdateReadouts();
  // MainGameManagerBackground.cpp
  engine::Task PlayBackgroundAsync();
  // MainGameManagerTutorial.cpp: the tutorial's three step routines.
  engine::Task PlayDefenitionTutorialAsync(float delay);
  engine::Task PlayWordCircleTutorialAsync(float delay);
  engine::Task PlayTipTutorialAsync(float delay);
  // Whether the level on screen still has a word to find, and whether the card in view takes a trace.
  bool TutorialLevelOpen() const;
  bool TutorialCardOpen() const;
  // MainGameManagerPopups.cpp
  engine::Task HidePopupAsync(engine::Ref<engine::SceneObject> popup);
  void SetScreenInput(bool on);
  bool IsShown(const engine::Ref<engine::SceneObject>& object) const;
  // MainGameManagerNavigation.cpp
  engine::Task ShowLocationsMenuAsync();
  engine::Task ShowMainMenuAsync();
  engine::Task ReturnToLocationMenuAsync();
  void DestroyLocationMenuButtons();
  void DestroyLevelMenuButtons();
  std::shared_ptr<LevelCollection> GetRandomLevel() const;
  bool PlayScreenShown() const;
  bool PlayScreenBusy() const;
  void PlayMusic(InteractibleAudioType sound, bool loop) const;
  void StopMusic(InteractibleAudioType sound) const;
  // MainGameManagerGeneration.cpp
  // Copies the generator's level lists into the working lists.
  void MirrorLevels();

  // Its parts.
  MainGameProfile profile_;
  MainGameScreens screens_;
  MainGameTutorialGates tutorial_;
  MainGameLevelPools pools_;
  // The chapter and level buttons now shown; absent until first needed.
  std::optional<std::vector<engine::Ref<LocationButtonController>>> LocationMenuButtons;
  std::optional<std::vector<engine::Ref<LevelButtonController>>> LevelMenuButtons;
};
