#include "platform/tween/TransformTweens.h"

#include <cmath>
#include <memory>

#include "platform/tween/PropertyTween.h"
#include "platform/tween/ReducedMotion.h"
#include "platform/tween/TweenValues.h"

namespace engine::tween {
namespace {

// What a transform tween does in place of its motion while motion is reduced: stands at its end
// value and fades in, fades out from where it stands and then takes its end value, or (neither)
// plays its short motion.
enum class Fade { None, In, Out };

using FadeRule = Fade (*)(const Vector3& start, const Vector3& end);

Fade FadeOfMove(const Vector3& start, const Vector3& end) { return start == end ? Fade::None : Fade::In; }

// A scale so small nothing of the object shows.
bool Vanishing(const Vector3& scale) { return std::fabs(scale.x) < 0.05f || std::fabs(scale.y) < 0.05f; }

// Only growing out of nothing or shrinking to nothing is a fade; a pulse of a visible object
// stays a short scale rather than a flicker.
Fade FadeOfScale(const Vector3& start, const Vector3& end) {
  if (Vanishing(start) && !Vanishing(end)) return Fade::In;
  if (!Vanishing(start) && Vanishing(end)) return Fade::Out;
  return Fade::None;
}

Fade NoFade(const Vector3&, const Vector3&) { return Fade::None; }

struct VectorState {
  Vector3 start;
  Fade fade = Fade::None;
};

// The opacity at linear progress t of a fade, 1 once it is over.
float FadeOpacity(Fade fade, float t) {
  if (t >= 1.0f) return 1.0f;
  return fade == Fade::In ? t : 1.0f - t;
}

// A tween of one Vector3 property read by `get` and written by `set` on the target.
template <class Get, class Set>
Tween VectorTween(Ref<SceneObject> target, Vector3 end, float duration, FadeRule rule, Get get, Set set) {
  auto state = std::make_shared<VectorState>();
  const bool reduced = ReducedMotion();
  auto core = std::make_shared<detail::PropertyTween>(
      MotionDuration(duration),
      [target, state, end, rule, reduced, get] {
        SceneObject* object = target.Get();
        if (object == nullptr) return false;
        state->start = get(*object);
        state->fade = reduced ? rule(state->start, end) : Fade::None;
        return true;
      },
      [target, state, end, set](float t, Ease ease) {
        SceneObject* object = target.Get();
        if (object == nullptr) return false;
        if (state->fade == Fade::None) {
          set(*object, detail::LerpToEnd(state->start, end, Easing::Apply(ease, t)));
          return true;
        }
        if (state->fade == Fade::In || t >= 1.0f) set(*object, end);
        object->SetOpacity(FadeOpacity(state->fade, t));
        return true;
      },
      [target, state] {
        // A fade cut short must not leave its object half seen.
        SceneObject* object = target.Get();
        if (object != nullptr && state->fade != Fade::None) object->SetOpacity(1.0f);
      });
  return Tween::Play(std::move(core));
}

}  // namespace

Tween LocalMove(Ref<SceneObject> target, Vector3 end, float duration) {
  return VectorTween(
      std::move(target), end, duration, FadeOfMove, [](const SceneObject& o) { return o.LocalPosition(); },
      [](SceneObject& o, const Vector3& v) { o.SetLocalPosition(v); });
}

Tween Move(Ref<SceneObject> target, Vector3 end, float duration) {
  return VectorTween(
      std::move(target), end, duration, FadeOfMove, [](const SceneObject& o) { return o.Position(); },
      [](SceneObject& o, const Vector3& v) { o.SetPosition(v); });
}

Tween LocalMoveX(Ref<SceneObject> target, float endX, float duration) {
  // Only x is read and written, so y and z stay with whoever else moves them.
  return VectorTween(
      std::move(target), Vector3(endX, 0, 0), duration, FadeOfMove,
      [](const SceneObject& o) { return Vector3(o.LocalPosition().x, 0, 0); },
      [](SceneObject& o, const Vector3& v) {
        Vector3 position = o.LocalPosition();
        position.x = v.x;
        o.SetLocalPosition(position);
      });
}

Tween LocalRotate(Ref<SceneObject> target, Vector3 end, float duration) {
  return VectorTween(
      std::move(target), end, duration, NoFade, [](const SceneObject& o) { return o.LocalEulerAngles(); },
      [](SceneObject& o, const Vector3& v) { o.SetLocalEulerAngles(v); });
}

Tween Scale(Ref<SceneObject> target, Vector3 end, float duration) {
  return VectorTween(
      std::move(target), end, duration, FadeOfScale, [](const SceneObject& o) { return o.LocalScale(); },
      [](SceneObject& o, const Vector3& v) { o.SetLocalScale(v); });
}

Tween Scale(Ref<SceneObject> target, float end, float duration) {
  return Scale(std::move(target), Vector3(end, end, end), duration);
}

}  // namespace engine::tween
