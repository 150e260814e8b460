/*
 * Walks the scene depth first and lets each later match overwrite the earlier one, so the last
 * receiver containing the point wins; raycaster switches and clipping narrow the walk on the way
 * down.
 */
#include "platform/core/HitTester.h"

#include "platform/core/InputRaycaster.h"
#include "platform/core/World.h"

namespace engine {
namespace {

void Visit(SceneObject& node, bool inputOn, Vector2 point, SceneObject*& topmost) {
  if (!node.ActiveSelf()) return;
  for (int i = 0; i < node.ComponentCount(); ++i) {
    // The flag is passed by value, so a raycaster's setting reaches this node and its descendants
    // but not its siblings; it must be settled before the test below.
    if (auto* raycaster = dynamic_cast<InputRaycaster*>(node.ComponentAt(i))) inputOn = raycaster->Enabled();
  }
  if (inputOn && HitTester::IsReceiver(node) && node.ContainsWorldPoint(point)) topmost = &node;
  // What a clipping object hides of its children cannot be touched either.
  if (node.ClipsChildren() && !node.ContainsWorldPoint(point)) return;
  for (int i = 0; i < node.ChildCount(); ++i) Visit(*node.ChildAt(i), inputOn, point, topmost);
}

}  // namespace

bool HitTester::IsReceiver(const SceneObject& object) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    const Component* component = object.ComponentAt(i);
    if (component->IsActiveAndEnabled() && component->IsRaycastTarget()) return true;
  }
  return false;
}

SceneObject* HitTester::Topmost(World& world, Vector2 worldPoint) {
  SceneObject* topmost = nullptr;
  for (int i = 0; i < world.RootCount(); ++i) Visit(*world.RootAt(i), true, worldPoint, topmost);
  return topmost;
}

}  // namespace engine
