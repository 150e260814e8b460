#pragma once
// Runs a world's frames on demand, the only way time moves in a driven run: whole frames, or
// seconds rounded up to whole frames at the world's 60 frames a second.

#include "platform/core/World.h"

#include <cstdint>

namespace engine::headless {

class FrameStepper {
 public:
  static constexpr int kFramesPerSecond = 60;

  explicit FrameStepper(World& world) : world_(world) {}

  // Runs frames frames (none for 0 or less).
  void Frames(std::int64_t frames);
  // Runs the frames that cover seconds; returns how many ran.
  std::int64_t Advance(double seconds);
  // Whole frames covering seconds: rounded up, but a value that is a whole number of frames up
  // to floating-point noise (0.1 s is 6 frames, not 7) is not rounded past it.
  static std::int64_t FramesFor(double seconds);
  // Seconds since the first frame.
  double Time() const { return world_.GetClock().Time(); }
  World& GetWorld() { return world_; }

 private:
  World& world_;
};

}  // namespace engine::headless
