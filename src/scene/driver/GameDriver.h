#pragma once
// The game's part of the automation driver: state fields that say what a player sees (screen,
// popups, coins, sliders, loaded chapters, the debug line) and the `stored KEY` command that
// answers with the key-value store's raw text.

#include "platform/core/Ref.h"
#include "platform/headless/Driver.h"

class MainGameManager;

namespace scene {

class GameDriver {
 public:
  // Adds the fields and commands; they read the game through its controller.
  static void Register(engine::headless::Driver& driver, engine::Ref<MainGameManager> game);

  // The shown screen's name ("MainMenu", "LocationsMenu", "LocationMenu", "Journal", "Play") or null.
  static nlohmann::ordered_json ShownScreen(const MainGameManager& game);
  // Names of every shown screen, the play screen last: one, except while a menu slides in over
  // the play screen's roll-out.
  static nlohmann::ordered_json ShownScreens(const MainGameManager& game);
  // Names of the shown popups, in a fixed order.
  static nlohmann::ordered_json ShownPopups(const MainGameManager& game);
};

}  // namespace scene
