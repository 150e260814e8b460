#pragma once
// The life of one animation: an optional delay, a start (where it reads its start values),
// steps of linear progress, and an end that is either completion (the on-complete callback fires
// once) or a kill or a vanished target (silent). Subclasses say how to start and how to run;
// the runner or a parent sequence feeds it time.

#include <functional>
#include <memory>

#include "platform/tween/Easing.h"

namespace engine::detail {

class TweenBase : public std::enable_shared_from_this<TweenBase> {
 public:
  enum class Phase { Waiting, Running, Completed, Killed };

  TweenBase() = default;
  TweenBase(const TweenBase&) = delete;
  TweenBase& operator=(const TweenBase&) = delete;
  virtual ~TweenBase() = default;

  // Feeds `dt` seconds (0 on the very first step, which then starts the tween and applies t = 0).
  // Returns the part of dt left over after the tween ended, 0 while it is still going.
  double Advance(double dt);
  // Ends the tween where it stands, without its callback; harmless when already ended.
  void Kill();

  Phase CurrentPhase() const { return phase_; }
  // Waiting for its delay or running; a tween counts as playing from the moment it is made.
  bool IsPlaying() const { return phase_ == Phase::Waiting || phase_ == Phase::Running; }
  bool IsFinished() const { return !IsPlaying(); }
  bool HasStarted() const { return phase_ != Phase::Waiting; }
  // Whether any time was ever fed to it; a sequence only adopts tweens that were never fed.
  bool WasAdvanced() const { return advanced_; }

  void SetDelay(double seconds) { delay_ = seconds > 0.0 ? seconds : 0.0; }
  double Delay() const { return delay_; }
  void SetEase(Ease ease) { ease_ = ease; }
  Ease GetEase() const { return ease_; }
  void SetOnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }
  // Seconds from start to end, not counting the delay.
  virtual double Duration() const = 0;

  // Whether a sequence drives this tween (the runner then leaves it alone).
  bool IsAdopted() const { return adopted_; }
  void MarkAdopted() { adopted_ = true; }

 protected:
  struct RunResult {
    bool ended = false;      // reached its end (or lost its target) in this step
    bool targetLost = false; // ended because the target is gone: end silently
    double leftover = 0.0;   // time of dt past the end
  };
  // Reads the start values; false when the target is already gone.
  virtual bool Begin() = 0;
  // Moves on by dt seconds from the start (dt is 0 on the starting step).
  virtual RunResult Run(double dt) = 0;
  // Called once when the tween is killed, so a sequence can kill its children.
  virtual void OnKilled() {}

 private:
  void Complete();

  Phase phase_ = Phase::Waiting;
  bool advanced_ = false;
  double delay_ = 0.0;
  double waited_ = 0.0;
  Ease ease_ = Easing::kDefault;
  std::function<void()> onComplete_;
  bool adopted_ = false;
};

}  // namespace engine::detail
