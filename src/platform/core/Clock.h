#pragma once
// Source of frame time for one world. Tick() is called once at the start of every frame; the
// readings stay fixed for the rest of that frame (except RealtimeSinceStartup on a real clock).

#include <cstdint>

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  // Begins the next frame.
  virtual void Tick() = 0;
  // Seconds from the start of the first frame to the start of this one.
  virtual double Time() const = 0;
  // Seconds since the clock was made, read now.
  virtual double RealtimeSinceStartup() const = 0;
  // Length of this frame in seconds (0 before the first frame).
  virtual float UnscaledDeltaTime() const = 0;
  // The game never scales time, so this equals UnscaledDeltaTime.
  float DeltaTime() const { return UnscaledDeltaTime(); }
  // Frames begun so far (0 before the first Tick).
  virtual std::int64_t FrameCount() const = 0;
};

}  // namespace engine
