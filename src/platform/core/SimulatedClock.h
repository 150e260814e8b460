#pragma once
// Deterministic clock for tests and the headless driver: every frame lasts exactly
// 1/framesPerSecond seconds, and time is computed from the frame number, so 3600 frames at
// 60 per second are exactly 60 seconds.

#include "platform/core/Clock.h"

namespace engine {

class SimulatedClock : public Clock {
 public:
  explicit SimulatedClock(int framesPerSecond = 60);

  void Tick() override { ++frames_; }
  double Time() const override { return static_cast<double>(frames_) / framesPerSecond_; }
  double RealtimeSinceStartup() const override { return Time(); }
  float UnscaledDeltaTime() const override {
    return frames_ == 0 ? 0.0f : static_cast<float>(1.0 / framesPerSecond_);
  }
  std::int64_t FrameCount() const override { return frames_; }

 private:
  int framesPerSecond_;
  std::int64_t frames_ = 0;
};

}  // namespace engine
