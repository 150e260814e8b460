#pragma once
// Wall-clock time for the windowed game: each Tick reads the monotonic system clock, so frame
// time is whatever really passed since the previous frame.

#include <chrono>

#include "platform/core/Clock.h"

namespace engine {

class SystemClock : public Clock {
 public:
  SystemClock();

  void Tick() override;
  double Time() const override { return time_; }
  double RealtimeSinceStartup() const override;
  float UnscaledDeltaTime() const override { return delta_; }
  std::int64_t FrameCount() const override { return frames_; }

 private:
  using Steady = std::chrono::steady_clock;
  Steady::time_point start_;
  Steady::time_point firstFrame_;
  Steady::time_point lastFrame_;
  double time_ = 0.0;
  float delta_ = 0.0f;
  std::int64_t frames_ = 0;
};

}  // namespace engine
