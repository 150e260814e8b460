#pragma once
// Game-facing readings of the current world's clock, for code that has no world at hand.

#include <cstdint>

namespace engine {

class Time {
 public:
  // Seconds from the first frame to the start of this one.
  static double SinceStart();
  static double RealtimeSinceStartup();
  static float UnscaledDeltaTime();
  static float DeltaTime();
  static std::int64_t FrameCount();
};

}  // namespace engine
