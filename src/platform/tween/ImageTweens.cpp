/*
 * Builds colour tweens from two closures given to a PropertyTween: one records the starting colour
 * when the tween begins, the other writes an eased colour on each step. They share that record
 * through a shared_ptr, since each closure is stored separately. Both look the image up again on
 * every call and return false once it is gone.
 */
#include "platform/tween/ImageTweens.h"

#include <memory>

#include "platform/tween/PropertyTween.h"
#include "platform/tween/TweenValues.h"

namespace engine::tween {

Tween Color(Ref<Image> target, engine::Color end, float duration) {
  auto start = std::make_shared<engine::Color>();
  auto core = std::make_shared<detail::PropertyTween>(
      duration,
      [target, start] {
        Image* image = target.Get();
        if (image == nullptr) return false;
        *start = image->GetColor();
        return true;
      },
      [target, start, end](float t, Ease ease) {
        Image* image = target.Get();
        if (image == nullptr) return false;
        image->SetColor(detail::LerpToEnd(*start, end, Easing::Apply(ease, t)));
        return true;
      });
  return Tween::Play(std::move(core));
}

Tween BlendableColor(Ref<Image> target, engine::Color end, float duration) {
  struct State {
    engine::Color start;
    engine::Color applied;  // this tween's own value at its previous step
  };
  auto state = std::make_shared<State>();
  auto core = std::make_shared<detail::PropertyTween>(
      duration,
      [target, state] {
        Image* image = target.Get();
        if (image == nullptr) return false;
        state->start = image->GetColor();
        // The image already shows the start colour, so the first difference is measured from it.
        state->applied = state->start;
        return true;
      },
      [target, state, end](float t, Ease ease) {
        Image* image = target.Get();
        if (image == nullptr) return false;
        const engine::Color value = detail::LerpToEnd(state->start, end, Easing::Apply(ease, t));
        // Adds only this tween's own change. If its value goes from 0.2 to 0.5 while another tween
        // has added 0.1, the channel goes from 0.3 to 0.6 and the other's share survives.
        image->SetColor(image->GetColor() + (value - state->applied));
        state->applied = value;
        return true;
      });
  return Tween::Play(std::move(core));
}

}  // namespace engine::tween
