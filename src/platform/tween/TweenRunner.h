#pragma once
// Feeds frame time to every tween that plays on its own (not inside a sequence). A tween joins
// the current runner when it is made and gets its first step, which applies t = 0, at the next
// tween point, even one made by a callback during that same point. Ended tweens are dropped.

#include <memory>
#include <vector>

#include "platform/tween/TweenBase.h"

namespace engine {

class TweenRunner {
 public:
  TweenRunner() = default;
  // Kills what is left, which also drops callbacks that may hold handles to their own tween.
  ~TweenRunner() { KillAll(); }
  TweenRunner(const TweenRunner&) = delete;
  TweenRunner& operator=(const TweenRunner&) = delete;

  // Takes a new tween into the runner; it is first stepped at the next Step.
  void Add(std::shared_ptr<detail::TweenBase> tween);
  // One tween point: steps every tween by `dt` seconds (0 for tweens stepped the first time).
  void Step(double dt);
  // Kills every tween of the runner, without callbacks.
  void KillAll();
  // Tweens the runner still holds (playing on their own or not yet dropped).
  std::size_t Count() const { return active_.size() + fresh_.size(); }

  // The runner new tweens join: one set with SetCurrent, else the current world's (stepped by
  // its frame), else a process-wide fallback that nothing steps.
  static TweenRunner& Current();
  // Makes `runner` the current one (null: back to the world's); returns the previous one.
  static TweenRunner* SetCurrent(TweenRunner* runner);

 private:
  std::vector<std::shared_ptr<detail::TweenBase>> active_;
  std::vector<std::shared_ptr<detail::TweenBase>> fresh_;
};

}  // namespace engine
