#pragma once
// Builds the whole game scene in code, as a scene file would describe it: the services, the
// game controller, every screen and popup with its look, and the chapter files of the build
// language. The one place where the game's objects are wired together.

#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/headless/Driver.h"
#include "scene/GameOptions.h"

class MainGameManager;

namespace scene {

class GameScene {
 public:
  // Builds the scene into the current world; start-up runs in the world's first frame.
  static GameScene Build(engine::World& world, const GameOptions& options);

  // Adds the game's state fields and commands to the driver.
  void ExtendDriver(engine::headless::Driver& driver) const;

  engine::Ref<MainGameManager> Game() const { return game_; }

 private:
  engine::Ref<MainGameManager> game_;
};

}  // namespace scene
