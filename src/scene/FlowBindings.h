#pragma once
// The wiring of the game flow that crosses screens, made once every screen exists: every label of
// the menus, popups and button templates wears the build language's font. (The play screen binds
// its own menu, hint and back buttons.)

#include "scene/SceneParts.h"

namespace scene {

class FlowBindings {
 public:
  static void Bind(const SceneParts& parts);
};

}  // namespace scene
