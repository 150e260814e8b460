/*
 * Draws each wait from the current step before the step grows: with the defaults, 1 s, 2 s, 4 s
 * and so on to 256 s, then 300 s.
 */
#include "game/analytics/RetryBackoff.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace analytics {
namespace {

// One generator per thread, so drawing needs no lock.
double DrawOwn() {
  thread_local std::mt19937_64 generator{std::random_device{}()};
  return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

}  // namespace

RetryBackoff::Duration RetryBackoff::Failed() {
  const Duration step = next_;
  next_ = std::min(ceiling_, next_ * 2);
  const double fraction = std::clamp(draw_ ? draw_() : DrawOwn(), 0.0, 1.0);
  return Duration(std::llround(static_cast<double>(step.count()) * fraction));
}

}  // namespace analytics
