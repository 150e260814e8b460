#pragma once
// The play screen's part of the automation driver: the `play` and `tutorial` state fields, which
// say what the ring, the cards and the trace show now, and the `open-level C L` command that
// starts a level of the loaded chapter file as its level button would.

#include <nlohmann/json.hpp>

#include "platform/core/Ref.h"
#include "platform/headless/Driver.h"

class MainGameManager;
class WordCirlceController;

namespace scene {

class PlayDriverState {
 public:
  // Adds the fields and the command; they read the game through its controller.
  static void Register(engine::headless::Driver& driver, engine::Ref<MainGameManager> game);

  // The level on the play screen, or null while none is shown.
  static nlohmann::ordered_json Play(const MainGameManager& game);
  // The tutorial's state and gates.
  static nlohmann::ordered_json Tutorial(const MainGameManager& game);
};

}  // namespace scene
