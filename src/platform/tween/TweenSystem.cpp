#include "platform/tween/TweenSystem.h"

#include "platform/core/World.h"

namespace engine {

TweenRunner& TweenSystem::RunnerOf(World& world) {
  TweenSystem& system = world.Service<TweenSystem>();
  if (!system.hooked_) system.Hook(world);
  return system.runner_;
}

void TweenSystem::Hook(World& world) {
  hooked_ = true;
  // The world owns both this service and its systems and runs no frame while it is torn down.
  world.AddSystem([this, &world] { StepFrame(world); });
}

void TweenSystem::StepFrame(World& world) {
  // Differences of the clock's double time keep frame sums exact (9 frames are 0.15 s).
  const double now = world.GetClock().Time();
  const double dt = hasPreviousTime_ ? now - previousTime_ : world.GetClock().DeltaTime();
  previousTime_ = now;
  hasPreviousTime_ = true;
  runner_.Step(dt > 0.0 ? dt : 0.0);
}

}  // namespace engine
