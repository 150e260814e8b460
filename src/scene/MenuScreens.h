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
  // A menu's title label at the top of screen.
  static engine::Ref<engine::Text> Header(const engine::Ref<engine::SceneObject>& screen, std::string name);
  // The deep shade every menu sits on, so its white type reads over any background.
  static void Backdrop(const engine::Ref<engine::SceneObject>& screen);

 private:
  static void BuildMainMenu(const SceneParts& parts, const engine::Ref<engine::SceneObject>& menus);
  static void BuildLocationsMenu(const SceneParts& parts, const engine::Ref<engine::SceneObject>& menus);
  static void BuildLocationMenu(const SceneParts& parts, const engine::Ref<engine::SceneObject>& menus);
  static void BuildButtonTemplates(const SceneParts& parts);
};

}  // namespace scene
