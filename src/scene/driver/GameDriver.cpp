/*
 * Turns the game's live objects into JSON state fields and registers the other drivers of the game
 * alongside them. Each field is a function run when the state is read: it starts from the captured
 * game reference or a controller's Instance() and keeps no values between reads. A missing object
 * becomes null or an empty array, not an error, so the state can be read before the game is fully
 * set up.
 */
#include "scene/driver/GameDriver.h"
#include "scene/driver/FlowDriver.h"

#include <utility>

#include "game/audio/SoundManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/MainGameManager.h"
#include "game/ui/StoreNoticeController.h"
#include "platform/store/KeyValueStore.h"
#include "scene/driver/AnalyticsDriver.h"
#include "scene/driver/ContrastDriver.h"
#include "scene/driver/JournalDriver.h"
#include "game/ui/WordJournalController.h"
#include "game/play/WordCirlceController.h"
#include "scene/driver/PlayDriverState.h"
#include "scene/driver/SoundDriver.h"
#include "scene/driver/TargetsDriver.h"

namespace scene {
namespace {

using Json = nlohmann::ordered_json;

// A missing object counts as hidden, so the tables below need no null checks of their own.
bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->ActiveSelf(); }

Json SliderValue(const engine::Ref<engine::Slider>& slider) { return slider ? Json(slider->Value()) : Json(nullptr); }

}  // namespace

// Gives one name, the first match: a menu beats the journal, and the journal beats the play
// screen.
Json GameDriver::ShownScreen(const MainGameManager& game) {
  // A menu sliding in over the play screen's roll-out is the screen being reached.
  const std::pair<const engine::Ref<engine::SceneObject>*, const char*> menus[] = {
      {&game.MainMenu(), "MainMenu"}, {&game.LocationsMenu(), "LocationsMenu"}, {&game.LocationMenu(), "LocationMenu"}};
  for (const auto& [screen, name] : menus) {
    if (Shown(*screen)) return name;
  }
  // Tested before the play screen, so an open journal is reported even if the word circle's object
  // is still active beneath it.
  if (const WordJournalController* journal = WordJournalController::Instance(); journal && journal->Shown()) {
    return "Journal";
  }
  if (game.MainWordCirlceController() && game.MainWordCirlceController()->Object()->ActiveSelf()) return "Play";
  return nullptr;
}

// Unlike ShownScreen this collects all matches and has no entry for the journal: with the journal
// open over an active play screen, ShownScreen says "Journal" and this gives ["Play"].
Json GameDriver::ShownScreens(const MainGameManager& game) {
  // The table holds addresses of the game's own references, so building it copies none of them.
  const std::pair<const engine::Ref<engine::SceneObject>*, const char*> menus[] = {
      {&game.MainMenu(), "MainMenu"}, {&game.LocationsMenu(), "LocationsMenu"}, {&game.LocationMenu(), "LocationMenu"}};
  Json shown = Json::array();
  for (const auto& [screen, name] : menus) {
    if (Shown(*screen)) shown.push_back(name);
  }
  if (game.MainWordCirlceController() && game.MainWordCirlceController()->Object()->ActiveSelf()) shown.push_back("Play");
  return shown;
}

// Popups are tested one by one, so several can be listed at once; with none open the array is
// empty.
Json GameDriver::ShownPopups(const MainGameManager& game) {
  const std::pair<const engine::Ref<engine::SceneObject>*, const char*> popups[] = {
      {&game.GenderPopup(), "GenderPopup"},
      {&game.AgePopup(), "AgePopup"},
      {&game.SettingsPopup(), "SettingsPopup"},
      {&game.QuitPopup(), "QuitPopup"},
      {&game.MainMenuPopup(), "MainMenuPopup"},
      {&game.BuyTipPopup(), "BuyTipPopup"},
      {&game.LevelCompletePopup(), "LevelCompletePopup"},
      {&game.LocationCompletePopup(), "LocationCompletePopup"},
      {&game.LevelWordsPopup(), "LevelWordsPopup"},
  };
  Json shown = Json::array();
  for (const auto& [popup, name] : popups) {
    if (Shown(*popup)) shown.push_back(name);
  }
  // This popup belongs to its own controller and not to the game, hence the separate test. Its
  // name comes last.
  if (const StoreNoticeController* notice = StoreNoticeController::Instance(); notice != nullptr && Shown(notice->Popup)) {
    shown.push_back("StoreNoticePopup");
  }
  return shown;
}

// The functions added here capture game by value, so they do not depend on this parameter living
// on.
void GameDriver::Register(engine::headless::Driver& driver, engine::Ref<MainGameManager> game) {
  engine::headless::StateRegistry& state = driver.State();
  state.Add("screen", [game] { return game ? ShownScreen(*game) : Json(nullptr); });
  // Without a game the list fields give an empty array where `screen` gives null, so a reader can
  // loop over them unchecked.
  state.Add("screens", [game] { return game ? ShownScreens(*game) : Json::array(); });
  state.Add("popups", [game] { return game ? ShownPopups(*game) : Json::array(); });
  state.Add("coins", [game] { return game && game->Player() ? Json(game->Player()->Coins) : Json(nullptr); });
  // Null as a whole without a sound manager; with one, a slider that is missing is null by itself.
  state.Add("sliders", [] {
    const SoundManager* sound = SoundManager::Instance();
    if (sound == nullptr) return Json(nullptr);
    Json sliders;
    sliders["music"] = SliderValue(sound->MusicSlider);
    sliders["effects"] = SliderValue(sound->EffectsSlider);
    sliders["vibration"] = SliderValue(sound->VibrationSlider);
    return sliders;
  });
  // Null means no collection is loaded, which differs from 0, a loaded collection without
  // chapters.
  state.Add("chapters", [] {
    const LevelManager* levels = LevelManager::Instance();
    if (levels == nullptr || !levels->CurrentLocationCollections()) return Json(nullptr);
    return Json(levels->CurrentLocationCollections()->Locations.size());
  });
  state.Add("debugLine", [game] { return game && game->DebugLine() ? Json(game->DebugLine()->GetText()) : Json(nullptr); });

  PlayDriverState::Register(driver, game);
  JournalDriver::Register(driver);
  ContrastDriver::Register(driver);
  TargetsDriver::Register(driver);
  FlowDriver::Register(driver, game);
  SoundDriver::Register(driver);

  driver.Commands().Add("stored", [](const engine::headless::DriverCommand& command) {
    command.ExpectArgs(1, 1, "stored KEY");
    Json answer;
    const engine::KeyValueStore* store = engine::KeyValueStore::Current();
    // No current store and no value for the key both end up as null in the answer.
    const std::optional<std::string> value = store ? store->Get(command.args[0]) : std::nullopt;
    answer["value"] = value ? Json(*value) : Json(nullptr);
    return answer;
  });
  // This call also starts event recording, so `events` can report what happens from here on.
  AnalyticsDriver::Register(driver);
}

}  // namespace scene
