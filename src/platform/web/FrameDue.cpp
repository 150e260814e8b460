#include "platform/web/FrameDue.h"

#include <algorithm>

namespace engine::web {
namespace {

// A callback a little early still takes its frame: animation frames jitter by a millisecond.
constexpr double kEarlyTolerance = 0.002;
constexpr double kStall = 0.25;

}  // namespace

bool FrameDue::Take(double now, int framesPerSecond) {
  const double step = 1.0 / std::max(1, framesPerSecond);
  if (next_ < 0.0) next_ = now;
  if (now + kEarlyTolerance < next_) return false;
  next_ += step;
  if (now - next_ > kStall) next_ = now + step;
  return true;
}

}  // namespace engine::web
