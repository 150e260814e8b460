#pragma once
// Builds the three menu screens (main menu, chapters menu, a chapter's level menu) under one
// input switch, and the chapter and level button templates the menus are drawn from.

#include <string>

#include "platform/widgets/Text.h"
#include "scene/SceneParts.h"

namespace scene {

class MenuScreens {
 public:
  // Adds the menus to the canvas (all hidden) and fills their fields of the controllers.
  static void Build(const SceneParts& parts);

 private:
  static void BuildMainMenu(const SceneParts& parts, const engine::Ref<engine::SceneObject>& menus);
  static void BuildLocationsMenu(const SceneParts& parts, const engine::Ref<engine::SceneObject>& menus);
  static void BuildLocationMenu(const SceneParts& parts, const engine::Ref<engine::SceneObject>& menus);
  static void BuildButtonTemplates(const SceneParts& parts);
};

}  // namespace scene
