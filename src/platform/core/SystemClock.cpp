/*
 * Measures frame times so that Time counts from the first Tick and RealtimeSinceStartup from
 * construction; time spent before the first frame appears only in the latter.
 */
#include "platform/core/SystemClock.h"

namespace engine {

SystemClock::SystemClock() : start_(Steady::now()), firstFrame_(start_), lastFrame_(start_) {}

void SystemClock::Tick() {
  const auto now = Steady::now();
  // The first frame has no predecessor, so its delta is zero.
  if (frames_ == 0) {
    firstFrame_ = now;
    delta_ = 0.0f;
  } else {
    delta_ = std::chrono::duration<float>(now - lastFrame_).count();
  }
  lastFrame_ = now;
  time_ = std::chrono::duration<double>(now - firstFrame_).count();
  ++frames_;
}

double SystemClock::RealtimeSinceStartup() const {
  return std::chrono::duration<double>(Steady::now() - start_).count();
}

}  // namespace engine
