/*
 * Turns a frame time into whole frames per second, or nothing.
 */
#include "game/flow/FrameRateReadout.h"

#include <cmath>
#include <limits>

namespace game {

std::optional<std::string> FrameRateReadout(float unscaledDeltaTime) {
  // The negated test refuses NaN as well.
  if (!(unscaledDeltaTime > 0.0f)) return std::nullopt;
  const float shown = 1.0f / unscaledDeltaTime;
  // INT_MAX becomes 2147483648 as a float, so >= keeps the cast in range.
  if (!std::isfinite(shown) || shown >= static_cast<float>(std::numeric_limits<int>::max())) return std::nullopt;
  return std::to_string(static_cast<int>(shown));
}

}  // namespace game
