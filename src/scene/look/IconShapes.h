#pragma once
// The play screen's icons drawn from rounded strokes and discs, so that no font has to hold a
// glyph for them: the menu's three bars, the hint's bulb and the mix's two curved arrows.

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace scene {

class IconShapes {
 public:
  // Three bars, size across, for the menu button.
  static engine::Ref<engine::SceneObject> Bars(const engine::Ref<engine::SceneObject>& parent, engine::Vector3 position,
                                               float size, engine::Color color);
  // A bulb size high: a round glass and a two-ring base.
  static engine::Ref<engine::SceneObject> Bulb(const engine::Ref<engine::SceneObject>& parent, engine::Vector3 position,
                                               float size, engine::Color glass, engine::Color base);
  // Two arrows chasing each other clockwise round a circle size across, for the mix button.
  static engine::Ref<engine::SceneObject> MixArrows(const engine::Ref<engine::SceneObject>& parent,
                                                    engine::Vector3 position, float size, engine::Color color);
};

}  // namespace scene
