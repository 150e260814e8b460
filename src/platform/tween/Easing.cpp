/*
 * Turns linear progress into eased progress with stateless polynomials.
 */
#include "platform/tween/Easing.h"

#include <algorithm>

namespace engine {

float Easing::Apply(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::OutQuad: {
      const float rest = 1.0f - t;
      return 1.0f - rest * rest;
    }
    case Ease::InQuad:
      return t * t;
    case Ease::InOutQuad:
      // The halves meet at t = 0.5, where both formulas give 0.5.
      if (t < 0.5f) return 2.0f * t * t;
      return 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
  }
  return t;
}

}  // namespace engine
