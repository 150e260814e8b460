#include "platform/web/FrameDue.h"

#include <algorithm>

namespace engine::web {
namespace {

// A callback a little early still takes its frame: animation frames jitter by a millisecond.
constexpr double kEarlyTolerance = 0.002;
constexpr double kStall = 0.25;

}  // namespace

int FrameDue::TakeUpTo(double now, int framesPerSecond, int most) {
  const double step = 1.0 / std::max(1, framesPerSecond);
  if (next_ < 0.0 || now - next_ > kStall) next_ = now;  // a stall runs one frame, not all it missed
  int taken = 0;
  while (taken < std::max(1, most) && now + kEarlyTolerance >= next_) {
    next_ += step;
    ++taken;
  }
  return taken;
}

}  // namespace engine::web
