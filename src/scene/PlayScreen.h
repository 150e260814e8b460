#pragma once
// Builds the play screen: the word circle's object with its definition cards and answer bars,
// the objects hidden while a popup is open, and the hint and menu buttons, under the play
// screen's own input switch. Also the three tutorial pointers that point into it.

#include "scene/SceneParts.h"

namespace scene {

class PlayScreen {
 public:
  // Adds the play screen to the canvas (shown; start-up hides it) and fills the controllers.
  static void Build(const SceneParts& parts);

 private:
  static void BuildCards(const engine::Ref<engine::SceneObject>& screen, WordCirlceController& circle);
  static void BuildTutorials(const SceneParts& parts, const engine::Ref<engine::SceneObject>& screen);
};

}  // namespace scene
