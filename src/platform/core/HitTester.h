#pragma once
// Finds the topmost object under a world point that takes pointer input. Drawing order decides:
// depth first, children after their parent, later siblings on top. Subtrees whose nearest
// InputRaycaster is disabled are skipped; templates and inactive objects never count.

#include "platform/core/Math.h"

namespace engine {

class SceneObject;
class World;

class HitTester {
 public:
  // The topmost receiving object at the world point, or nullptr.
  static SceneObject* Topmost(World& world, Vector2 worldPoint);
  // Whether the object itself catches pointers (an active, enabled raycast target component).
  static bool IsReceiver(const SceneObject& object);
};

}  // namespace engine
