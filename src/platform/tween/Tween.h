#pragma once
// The game's handle on one tween: set it up right after making it (delay, easing, on-complete),
// ask whether it plays, kill it, or wait for it from a routine with `co_await tween`, which
// resumes once the tween has ended, whichever way. An empty handle is not playing.

#include <functional>
#include <memory>

#include "platform/core/Routine.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenBase.h"

namespace engine {

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenBase> core) : core_(std::move(core)) {}

  // Waits this long before starting (and reading its start value); for a fresh tween only.
  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  // Runs once when the tween reaches its end; never after a kill or a lost target.
  Tween& OnComplete(std::function<void()> callback);

  // Stops the tween where it stands, without its callback; safe twice and inside callbacks.
  void Kill();
  // From the moment it is made until it ends (delay included).
  bool IsPlaying() const { return core_ && core_->IsPlaying(); }
  // Reached its end (not killed, not lost its target).
  bool IsComplete() const {
    return core_ && core_->CurrentPhase() == detail::TweenBase::Phase::Completed;
  }
  // Ended in any way, or empty: what `co_await` waits for.
  bool IsFinished() const { return !IsPlaying(); }
  // Seconds from start to end without the delay; 0 for an empty handle.
  float Duration() const { return core_ ? static_cast<float>(core_->Duration()) : 0.0f; }

  explicit operator bool() const { return core_ != nullptr; }
  bool operator==(const Tween& other) const { return core_ == other.core_; }
  const std::shared_ptr<detail::TweenBase>& Core() const { return core_; }

  // `co_await tween` in a routine: resumes in the first routine pass after the tween ended
  // (completed, killed or lost its target); at once when it has already ended or is empty.
  Until operator co_await() const {
    return Until([core = core_] { return !core || core->IsFinished(); });
  }

  // Hands a freshly built tween to the current runner and returns its handle.
  static Tween Play(std::shared_ptr<detail::TweenBase> core);

 private:
  std::shared_ptr<detail::TweenBase> core_;
};

}  // namespace engine
