#include "platform/tween/TweenBase.h"

#include "platform/tween/TweenProgress.h"

namespace engine::detail {

double TweenBase::Advance(double dt) {
  if (IsFinished()) return dt;
  advanced_ = true;
  // Keep this tween alive through callbacks that drop the last handle to it.
  const auto self = shared_from_this();
  if (phase_ == Phase::Waiting) {
    waited_ += dt;
    if (!TweenProgress::Reached(waited_, delay_)) return 0.0;
    dt = waited_ > delay_ ? waited_ - delay_ : 0.0;
    phase_ = Phase::Running;
    if (!Begin()) {
      phase_ = Phase::Killed;
      return dt;
    }
  }
  const RunResult result = Run(dt);
  // A callback run inside Run (a child's on-complete) may have killed this tween.
  if (phase_ != Phase::Running) return result.leftover;
  if (!result.ended) return 0.0;
  if (result.targetLost) {
    phase_ = Phase::Killed;
    return result.leftover;
  }
  Complete();
  return result.leftover;
}

void TweenBase::Complete() {
  phase_ = Phase::Completed;
  // Fire once: take the callback out first so a re-entrant kill or a dropped handle is harmless.
  auto callback = std::move(onComplete_);
  onComplete_ = nullptr;
  if (callback) callback();
}

void TweenBase::Kill() {
  if (IsFinished()) return;
  phase_ = Phase::Killed;
  onComplete_ = nullptr;
  OnKilled();
}

}  // namespace engine::detail
