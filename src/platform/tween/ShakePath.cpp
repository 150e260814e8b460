/*
 * Draws a zig-zag of waypoints once and interpolates along it. The constructor fills two parallel
 * vectors, one with the offset at each segment's end and one with the progress at which it ends.
 * OffsetAt searches the second to find the segment, then eases between neighbouring waypoints,
 * starting from zero in the first.
 */
#include "platform/tween/ShakePath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/Random.h"

namespace engine {

int ShakePath::SegmentCountFor(float duration, float vibrato) {
  const double product = static_cast<double>(duration) * static_cast<double>(vibrato);
  // Two segments are the least that can go out and come back. The finite test also keeps NaN and
  // infinity away from the cast to int.
  if (!std::isfinite(product) || product < 2.0) return 2;
  // A shake of hundreds of seconds still needs only one waypoint per vibration; the cap keeps an
  // absurd input from allocating without bound.
  constexpr double kMaxSegments = 1'000'000.0;
  // As floats, 0.7 * 10 falls just below 7; the slack makes it count as 7 instead of 6.
  return static_cast<int>(std::min(kMaxSegments, std::floor(product + 1e-4)));
}

ShakePath::ShakePath(float duration, float vibrato, float randomness, bool fadeOut) {
  const int count = SegmentCountFor(duration, vibrato);
  waypoints_.reserve(static_cast<std::size_t>(count));
  segmentEnds_.reserve(static_cast<std::size_t>(count));

  constexpr double kDegrees = std::numbers::pi / 180.0;
  double angle = Random::Range(0.0f, 360.0f);
  for (int k = 0; k < count; ++k) {
    if (k == count - 1) {
      waypoints_.push_back({});
      break;
    }
    // With 4 fading segments the magnitudes are 1, 0.75 and 0.5, and the last waypoint is zero.
    const double magnitude = fadeOut ? 1.0 - static_cast<double>(k) / count : 1.0;
    waypoints_.push_back({static_cast<float>(std::cos(angle * kDegrees) * magnitude),
                          static_cast<float>(std::sin(angle * kDegrees) * magnitude)});
    angle += 180.0 + Random::Range(-randomness, randomness);
  }

  // Segment k (1-based) lasts k parts of N(N+1)/2 when fading, one part of N otherwise.
  const double total = fadeOut ? count * (count + 1) / 2.0 : count;
  // With 4 fading segments the total is 10, so they end at 0.1, 0.3, 0.6 and 1.
  double sum = 0.0;
  for (int k = 1; k <= count; ++k) {
    sum += fadeOut ? k : 1;
    segmentEnds_.push_back(k == count ? 1.0f : static_cast<float>(sum / total));
  }
}

ShakePath::Point ShakePath::OffsetAt(float t, Ease ease) const {
  if (t <= 0.0f || t >= 1.0f) return {};
  // Finds the first end beyond t. A t exactly on a boundary falls into the next segment at local
  // 0, which gives the same waypoint.
  const auto end = std::upper_bound(segmentEnds_.begin(), segmentEnds_.end(), t);
  const auto index = static_cast<std::size_t>(end - segmentEnds_.begin());
  if (index >= waypoints_.size()) return {};
  const float segmentStart = index == 0 ? 0.0f : segmentEnds_[index - 1];
  const float segmentLength = segmentEnds_[index] - segmentStart;
  const float local = segmentLength > 0.0f ? (t - segmentStart) / segmentLength : 1.0f;
  const float eased = Easing::Apply(ease, local);
  const Point from = index == 0 ? Point{} : waypoints_[index - 1];
  const Point to = waypoints_[index];
  return {from.x + (to.x - from.x) * eased, from.y + (to.y - from.y) * eased};
}

}  // namespace engine
