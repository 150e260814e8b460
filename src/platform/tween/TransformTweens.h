#pragma once
// Tweens of a scene object's transform: world and local position, local x alone, local Euler
// rotation and local scale. Each reads its start value when it starts playing, lands exactly on
// its end value, and ends silently once its object is destroyed.

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"

namespace engine::tween {

// Local position to `end`.
Tween LocalMove(Ref<SceneObject> target, Vector3 end, float duration);
// World position to `end`.
Tween Move(Ref<SceneObject> target, Vector3 end, float duration);
// Local x to `endX`; y and z are left to whoever else moves them.
Tween LocalMoveX(Ref<SceneObject> target, float endX, float duration);
// Local Euler angles to `end`, through the angles in between (not the shortest way round).
Tween LocalRotate(Ref<SceneObject> target, Vector3 end, float duration);
// Local scale to `end`, or to `end` on every axis.
Tween Scale(Ref<SceneObject> target, Vector3 end, float duration);
Tween Scale(Ref<SceneObject> target, float end, float duration);

}  // namespace engine::tween
