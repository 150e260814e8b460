/*
 * Steps the world one frame at a time and converts seconds into the frame count that Advance runs.
 */
#include "platform/headless/FrameStepper.h"

#include <cmath>

namespace engine::headless {

void FrameStepper::Frames(std::int64_t frames) {
  for (std::int64_t i = 0; i < frames; ++i) world_.Step();
}

std::int64_t FrameStepper::FramesFor(double seconds) {
  // Written as a negation so that NaN gives 0 as well.
  if (!(seconds > 0.0)) return 0;
  const double frames = seconds * kFramesPerSecond;
  const double nearest = std::round(frames);
  // 0.51 s is 30.6 frames and becomes 31. A tiny positive time rounds to 0, fails the first test
  // and still gets one frame from ceil.
  if (nearest >= 1.0 && std::fabs(frames - nearest) < 1e-6) return static_cast<std::int64_t>(nearest);
  return static_cast<std::int64_t>(std::ceil(frames));
}

std::int64_t FrameStepper::Advance(double seconds) {
  const std::int64_t frames = FramesFor(seconds);
  Frames(frames);
  return frames;
}

}  // namespace engine::headless
