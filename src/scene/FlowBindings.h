#pragma once
// The wiring of the game flow that crosses screens, made once every screen exists: the play
// screen's menu and hint buttons open their popups, its back button returns to the level menu,
// and every label of the menus, popups and button templates wears the build language's font.

#include "scene/SceneParts.h"

namespace scene {

class FlowBindings {
 public:
  static void Bind(const SceneParts& parts);
};

}  // namespace scene
