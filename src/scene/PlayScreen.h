#pragma once
// Builds the play screen: the word circle's object with the ring and its tiles, the definition bar
// with its three cards and their answer slots, the coin counter, the hint, mix, menu and back
// buttons, under the play screen's own input switch; then the tutorial pointers (TutorialPointers).

#include "scene/SceneParts.h"

namespace scene {

class PlayScreen {
 public:
  // Adds the play screen to the canvas (shown; start-up hides it) and fills the controllers.
  static void Build(const SceneParts& parts);

 private:
  static void BuildTopBar(const engine::Ref<engine::SceneObject>& screen, WordCirlceController& circle);
  static void BuildButtons(const engine::Ref<engine::SceneObject>& screen, const engine::Ref<WordCirlceController>& circle);
};

}  // namespace scene
