/*
 * Adds up elapsed time, turns it into linear progress and hands that to the apply function with
 * the easing. The result tells the caller whether the tween ended, lost its target or has time to
 * spare.
 */
#include "platform/tween/PropertyTween.h"

#include "platform/tween/TweenProgress.h"

namespace engine::detail {

PropertyTween::PropertyTween(double duration, BeginFunction begin, ApplyFunction apply, KillFunction killed)
    : duration_(duration > 0.0 ? duration : 0.0),
      begin_(std::move(begin)),
      apply_(std::move(apply)),
      killed_(std::move(killed)) {}

void PropertyTween::OnKilled() {
  if (killed_) killed_();
}

bool PropertyTween::Begin() { return !begin_ || begin_(); }

TweenBase::RunResult PropertyTween::Run(double dt) {
  elapsed_ += dt;
  const float t = TweenProgress::At(elapsed_, duration_);
  RunResult result;
  if (apply_ && !apply_(t, GetEase())) {
    result.ended = true;
    result.targetLost = true;
    return result;
  }
  if (t >= 1.0f) {
    result.ended = true;
    // Starting from 0.9 s of a 1 s tween, a step of 0.3 s leaves 0.2 s over.
    result.leftover = elapsed_ > duration_ ? elapsed_ - duration_ : 0.0;
  }
  return result;
}

}  // namespace engine::detail
