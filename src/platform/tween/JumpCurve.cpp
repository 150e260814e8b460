/*
 * Computes a hop's height directly from eased progress, without state.
 */
#include "platform/tween/JumpCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

float JumpCurve::HopHeight(float power, int jumps, float easedT) {
  const int hops = std::max(1, jumps);
  const float t = std::clamp(easedT, 0.0f, 1.0f);
  if (t <= 0.0f || t >= 1.0f) return 0.0f;
  const float scaled = t * static_cast<float>(hops);
  // With 2 hops, t = 0.25 gives f = 0.5, the peak, where the height equals power.
  const float f = scaled - std::floor(scaled);
  return 4.0f * power * f * (1.0f - f);
}

}  // namespace engine
