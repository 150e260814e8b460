#pragma once
// The random zig-zag a shake follows, drawn once when the shake starts. Offsets are planar and
// in units of the strength (the tween multiplies x and y by the strength of each axis), so the
// same path serves shakes of position and of scale. The last waypoint is always zero, which is
// why every shake ends exactly where it began.

#include <vector>

#include "platform/tween/Easing.h"

namespace engine {

class ShakePath {
 public:
  struct Point {
    float x = 0.0f;
    float y = 0.0f;
  };

  // Draws the directions from engine::Random: N = max(2, floor(vibrato * duration)) segments,
  // the first at a random angle, each next turned by 180 degrees +- up to `randomness` degrees.
  // With fadeOut the magnitudes fall by 1/N a segment and segment k lasts in proportion to k.
  ShakePath(float duration, float vibrato, float randomness, bool fadeOut);

  int SegmentCount() const { return static_cast<int>(waypoints_.size()); }
  // Offset reached at the end of each segment; the last is (0, 0).
  const std::vector<Point>& Waypoints() const { return waypoints_; }
  // Linear progress at which each segment ends; increasing, the last is exactly 1.
  const std::vector<float>& SegmentEnds() const { return segmentEnds_; }
  // Offset at linear progress t in [0, 1], eased within its segment; (0, 0) at t = 0 and t = 1.
  Point OffsetAt(float t, Ease ease = Easing::kDefault) const;

  // N for a duration and vibrato; floor is taken with a little slack so 0.3 * 10 counts as 3.
  static int SegmentCountFor(float duration, float vibrato);

 private:
  std::vector<Point> waypoints_;
  std::vector<float> segmentEnds_;
};

}  // namespace engine
