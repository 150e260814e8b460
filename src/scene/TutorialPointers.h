#pragma once
// Builds the three tutorial pointers of the play screen (each a white hand or arrow that keeps
// moving, with a dark speech card holding its text in the build language) and the fingertip of the
// word circle's tracing demonstration. The tutorial puts each pointer on its anchor and scales it;
// the pieces inside are laid out around that anchor at the pointer's resting scale.

#include "scene/SceneParts.h"

namespace scene {

class TutorialPointers {
 public:
  // Adds the pointers (hidden) and the fingertip as the last children of the play screen, so
  // they are drawn over everything on it.
  static void Build(const SceneParts& parts, const engine::Ref<engine::SceneObject>& screen,
                    const engine::Ref<WordCirlceController>& circle);
};

}  // namespace scene
