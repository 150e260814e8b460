#include "platform/tween/TransformTweens.h"

#include <memory>

#include "platform/tween/PropertyTween.h"
#include "platform/tween/ReducedMotion.h"
#include "platform/tween/TweenValues.h"

namespace engine::tween {
namespace {

// A tween of one Vector3 property read by `get` and written by `set` on the target.
template <class Get, class Set>
Tween VectorTween(Ref<SceneObject> target, Vector3 end, float duration, Get get, Set set) {
  auto start = std::make_shared<Vector3>();
  auto core = std::make_shared<detail::PropertyTween>(
      MotionDuration(duration),
      [target, start, get] {
        SceneObject* object = target.Get();
        if (object == nullptr) return false;
        *start = get(*object);
        return true;
      },
      [target, start, end, set](float t, Ease ease) {
        SceneObject* object = target.Get();
        if (object == nullptr) return false;
        set(*object, detail::LerpToEnd(*start, end, Easing::Apply(ease, t)));
        return true;
      });
  return Tween::Play(std::move(core));
}

}  // namespace

Tween LocalMove(Ref<SceneObject> target, Vector3 end, float duration) {
  return VectorTween(
      std::move(target), end, duration, [](const SceneObject& o) { return o.LocalPosition(); },
      [](SceneObject& o, const Vector3& v) { o.SetLocalPosition(v); });
}

Tween Move(Ref<SceneObject> target, Vector3 end, float duration) {
  return VectorTween(
      std::move(target), end, duration, [](const SceneObject& o) { return o.Position(); },
      [](SceneObject& o, const Vector3& v) { o.SetPosition(v); });
}

Tween LocalMoveX(Ref<SceneObject> target, float endX, float duration) {
  auto startX = std::make_shared<float>(0.0f);
  auto core = std::make_shared<detail::PropertyTween>(
      duration,
      [target, startX] {
        SceneObject* object = target.Get();
        if (object == nullptr) return false;
        *startX = object->LocalPosition().x;
        return true;
      },
      [target, startX, endX](float t, Ease ease) {
        SceneObject* object = target.Get();
        if (object == nullptr) return false;
        Vector3 position = object->LocalPosition();
        position.x = detail::LerpToEnd(*startX, endX, Easing::Apply(ease, t));
        object->SetLocalPosition(position);
        return true;
      });
  return Tween::Play(std::move(core));
}

Tween LocalRotate(Ref<SceneObject> target, Vector3 end, float duration) {
  return VectorTween(
      std::move(target), end, duration, [](const SceneObject& o) { return o.LocalEulerAngles(); },
      [](SceneObject& o, const Vector3& v) { o.SetLocalEulerAngles(v); });
}

Tween Scale(Ref<SceneObject> target, Vector3 end, float duration) {
  return VectorTween(
      std::move(target), end, duration, [](const SceneObject& o) { return o.LocalScale(); },
      [](SceneObject& o, const Vector3& v) { o.SetLocalScale(v); });
}

Tween Scale(Ref<SceneObject> target, float end, float duration) {
  return Scale(std::move(target), Vector3(end, end, end), duration);
}

}  // namespace engine::tween
