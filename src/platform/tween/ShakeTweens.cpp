/*
 * Builds each shake from two callbacks given to a PropertyTween: one captures the start value and
 * draws the path, the other writes start plus offset at each step. Both share one ShakeState, so
 * the start callback has to succeed before any step reads the path. The public functions differ
 * only in the property they read and write.
 */
#include "platform/tween/ShakeTweens.h"

#include <memory>
#include <optional>

#include "platform/tween/PropertyTween.h"
#include "platform/tween/ShakePath.h"
#include "platform/tween/ReducedMotion.h"
#include "platform/tween/TweenValues.h"

namespace engine::tween {
namespace {

struct ShakeState {
  Vector3 start;
  // Empty until the start callback fills it.
  std::optional<ShakePath> path;
};

template <class Get, class Set>
Tween Shake(Ref<SceneObject> target, float duration, Vector3 strength, ShakeOptions options, Get get, Set set) {
  // Zero strength cancels every offset, yet the tween still runs and can complete.
  if (ReducedMotion()) strength = {};
  // Replaced before the lambdas capture it, so the path's segment count and the tween's length use
  // the same duration.
  duration = MotionDuration(duration);
  auto state = std::make_shared<ShakeState>();
  auto core = std::make_shared<detail::PropertyTween>(
      duration,
      [target, state, duration, options, get] {
        SceneObject* object = target.Get();
        if (object == nullptr) return false;
        state->start = get(*object);
        // The random directions are drawn when the shake starts, not when it is made.
        state->path.emplace(duration, options.vibrato, options.randomness, options.fadeOut);
        return true;
      },
      [target, state, strength, options, set](float t, Ease ease) {
        SceneObject* object = target.Get();
        if (object == nullptr) return false;
        // Writes the stored start without snapping: a start x of 2.4 comes back as 2.4, not 2.
        if (t >= 1.0f) {
          set(*object, state->start);
          return true;
        }
        const ShakePath::Point offset = state->path->OffsetAt(t, ease);
        // An offset of 0.5 with strength 4 takes a start of 10 to 12.
        const Vector3 value = state->start + Vector3(offset.x * strength.x, offset.y * strength.y, 0.0f);
        set(*object, detail::Snapped(value, options.snapping));
        return true;
      });
  return Tween::Play(std::move(core));
}

}  // namespace

Tween ShakePosition(Ref<SceneObject> target, float duration, Vector3 strength, ShakeOptions options) {
  return Shake(
      std::move(target), duration, strength, options, [](const SceneObject& o) { return o.Position(); },
      [](SceneObject& o, const Vector3& v) { o.SetPosition(v); });
}

Tween ShakePosition(Ref<SceneObject> target, float duration, float strength, ShakeOptions options) {
  return ShakePosition(std::move(target), duration, Vector3(strength, strength, strength), options);
}

Tween ShakeScale(Ref<SceneObject> target, float duration, Vector3 strength, ShakeOptions options) {
  return Shake(
      std::move(target), duration, strength, options, [](const SceneObject& o) { return o.LocalScale(); },
      [](SceneObject& o, const Vector3& v) { o.SetLocalScale(v); });
}

Tween ShakeScale(Ref<SceneObject> target, float duration, float strength, ShakeOptions options) {
  return ShakeScale(std::move(target), duration, Vector3(strength, strength, strength), options);
}

}  // namespace engine::tween
