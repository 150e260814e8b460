#pragma once
// A jump of a scene object's local position to an end point: x and z travel straight there while
// y hops `jumps` times, each hop rising `power` above the straight drift (see JumpCurve). The
// whole is eased and lands exactly on the end.

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"

namespace engine::tween {

Tween LocalJump(Ref<SceneObject> target, Vector3 end, float power, int jumps, float duration,
                bool snapping = false);

}  // namespace engine::tween
