#pragma once
// A tween of one property over a fixed duration, given as two functions: one that reads the
// start value when the tween starts, one that writes the value for a linear progress t. Both
// report false when their target is gone, which ends the tween silently.

#include <functional>

#include "platform/tween/TweenBase.h"

namespace engine::detail {

class PropertyTween final : public TweenBase {
 public:
  using BeginFunction = std::function<bool()>;
  // Writes the property for linear progress t in [0, 1] under the tween's easing.
  using ApplyFunction = std::function<bool(float t, Ease ease)>;

  // Called when the tween is killed, so a tween that changed more than its property can put it back.
  using KillFunction = std::function<void()>;

  PropertyTween(double duration, BeginFunction begin, ApplyFunction apply, KillFunction killed = {});

  double Duration() const override { return duration_; }

 protected:
  bool Begin() override;
  RunResult Run(double dt) override;
  void OnKilled() override;

 private:
  double duration_;
  double elapsed_ = 0.0;
  BeginFunction begin_;
  ApplyFunction apply_;
  KillFunction killed_;
};

}  // namespace engine::detail
