#pragma once
// Which scene the program shows: the game, or with --demo the engine demo the engine tests drive.

#include "AppOptions.h"

#include "platform/core/World.h"
#include "platform/headless/Driver.h"

#include <functional>

namespace app {

struct BuiltScene {
  // Adds the scene's own commands and state fields to the driver (may be empty).
  std::function<void(engine::headless::Driver&)> extendDriver;
};

// Builds the scene the program shows into world.
BuiltScene BuildScene(engine::World& world, const AppOptions& options);

}  // namespace app
