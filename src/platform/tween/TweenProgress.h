#pragma once
// Maps the time a tween has been playing onto its linear progress t in [0, 1].
// Durations arrive as floats (0.15f) while the clock sums exact frames in double, so the end
// is recognised within a tolerance far below one frame: a 0.15 s tween ends on its 9th frame.

namespace engine {

class TweenProgress {
 public:
  // Slack, in seconds, under which a tween counts as having reached its end.
  static constexpr double kEndTolerance = 1e-5;

  // Linear progress after `elapsed` seconds of a `duration`-second tween; 1 for a zero or
  // negative duration, 0 before the start, exactly 1 at (or within tolerance of) the end.
  static float At(double elapsed, double duration);
  // Whether `elapsed` seconds complete a `duration`-second tween.
  static bool Reached(double elapsed, double duration);
};

}  // namespace engine
