/*
 * Builds a PropertyTween from two functions: one records the local position when the tween begins,
 * the other writes the drift plus the hop height on each step. They share the start position
 * through a shared_ptr, and both return false once the target is gone.
 */
#include "platform/tween/JumpTween.h"

#include <memory>

#include "platform/tween/JumpCurve.h"
#include "platform/tween/PropertyTween.h"
#include "platform/tween/ReducedMotion.h"
#include "platform/tween/TweenValues.h"

namespace engine::tween {

Tween LocalJump(Ref<SceneObject> target, Vector3 end, float power, int jumps, float duration, bool snapping) {
  if (ReducedMotion()) power = 0.0f;
  duration = MotionDuration(duration);
  auto start = std::make_shared<Vector3>();
  auto core = std::make_shared<detail::PropertyTween>(
      duration,
      [target, start] {
        SceneObject* object = target.Get();
        if (object == nullptr) return false;
        *start = object->LocalPosition();
        return true;
      },
      [target, start, end, power, jumps, snapping](float t, Ease ease) {
        SceneObject* object = target.Get();
        if (object == nullptr) return false;
        // The end is written as given, past Lerp and Snapped, so neither can shift the landing.
        if (t >= 1.0f) {
          object->SetLocalPosition(end);
          return true;
        }
        const float eased = Easing::Apply(ease, t);
        Vector3 position = Vector3::Lerp(*start, end, eased);
        // With power 2 and one jump, eased progress 0.5 adds 4 * 2 * 0.5 * 0.5 = 2.
        position.y += JumpCurve::HopHeight(power, jumps, eased);
        object->SetLocalPosition(detail::Snapped(position, snapping));
        return true;
      });
  return Tween::Play(std::move(core));
}

}  // namespace engine::tween
