#pragma once
// The page's world clock: real time, read at the start of each frame as the desktop's clock
// does, except that the frames a slow timer tick runs together each take the time they were due,
// a frame's length apart and the last at now, so no frame of such a run lasts nothing and the
// game's time keeps its pace.

#include <cstdint>

#include "platform/core/Clock.h"

namespace engine::web {

class LoopClock : public Clock {
 public:
  // now: seconds on a steady clock.
  explicit LoopClock(double (*now)());

  // The next Tick begins its frame at dueTime (seconds on the same clock) rather than now.
  void BeginNextAt(double dueTime) { due_ = dueTime; }

  void Tick() override;
  double Time() const override { return time_; }
  double RealtimeSinceStartup() const override { return now_() - start_; }
  float UnscaledDeltaTime() const override { return delta_; }
  std::int64_t FrameCount() const override { return frames_; }

 private:
  double (*now_)();
  double start_;
  double first_ = 0.0;
  double last_ = 0.0;
  double due_ = -1.0;
  double time_ = 0.0;
  float delta_ = 0.0f;
  std::int64_t frames_ = 0;
};

}  // namespace engine::web
