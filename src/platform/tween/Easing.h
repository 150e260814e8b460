#pragma once
// Easing curves that map a tween's linear progress t in [0, 1] onto the eased progress.
// Every tween of the game uses the default, ease-out quadratic; the others exist for
// demos and for tests that need a plain linear reading.

namespace engine {

enum class Ease {
  Linear,
  OutQuad,  // 1 - (1 - t)^2: fast start, gentle landing; the default everywhere
  InQuad,
  InOutQuad,
};

class Easing {
 public:
  static constexpr Ease kDefault = Ease::OutQuad;

  // Eased progress for t; t is clamped to [0, 1] first, and 0 and 1 map onto themselves exactly.
  static float Apply(Ease ease, float t);
};

}  // namespace engine
