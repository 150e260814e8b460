#pragma once
// Shakes of a scene object's world position or local scale: a random zig-zag about the value
// the object had when the shake started (see ShakePath), in the x/y plane, scaled per axis by
// the strength, ending exactly on that start value. Easing applies within each segment.

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"

namespace engine::tween {

struct ShakeOptions {
  float vibrato = 10.0f;     // segments per second
  float randomness = 90.0f;  // degrees a turn may stray from a half circle
  bool snapping = false;     // round the values to whole units
  bool fadeOut = true;       // magnitudes fall to zero over the shake
};

// World position shaken by up to `strength` per axis (z is left alone).
Tween ShakePosition(Ref<SceneObject> target, float duration, Vector3 strength, ShakeOptions options = {});
Tween ShakePosition(Ref<SceneObject> target, float duration, float strength, ShakeOptions options = {});
// Local scale shaken by up to `strength` per axis (z is left alone).
Tween ShakeScale(Ref<SceneObject> target, float duration, Vector3 strength, ShakeOptions options = {});
Tween ShakeScale(Ref<SceneObject> target, float duration, float strength, ShakeOptions options = {});

}  // namespace engine::tween
