#pragma once
// Hooks tweens into a world's frame: the first tween made in a world adds one per-frame system
// that steps the world's runner at the tween point (after the routines), by the clock's exact
// time since the previous tween point.

#include "platform/tween/TweenRunner.h"

namespace engine {

class World;

class TweenSystem {
 public:
  TweenSystem() = default;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  // The runner of `world`, hooked into its frame on first use.
  static TweenRunner& RunnerOf(World& world);

 private:
  void Hook(World& world);
  void StepFrame(World& world);

  TweenRunner runner_;
  bool hooked_ = false;
  bool hasPreviousTime_ = false;
  double previousTime_ = 0.0;
};

}  // namespace engine
