/*
 * Turns elapsed seconds into linear progress, testing for the end first so that the division needs
 * a positive duration.
 */
#include "platform/tween/TweenProgress.h"

namespace engine {

bool TweenProgress::Reached(double elapsed, double duration) {
  return duration <= 0.0 || elapsed + kEndTolerance >= duration;
}

float TweenProgress::At(double elapsed, double duration) {
  if (Reached(elapsed, duration)) return 1.0f;
  if (elapsed <= 0.0) return 0.0f;
  return static_cast<float>(elapsed / duration);
}

}  // namespace engine
