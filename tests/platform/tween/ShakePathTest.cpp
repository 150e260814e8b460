// The shake's random zig-zag: segment count, fading magnitudes, turning directions, and the
// invariants that hold for every seed (it ends where it began, magnitudes never grow).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/base/Random.h"
#include "platform/tween/ShakePath.h"

namespace engine {
namespace {

// Builds ShakePath objects from a duration, a vibrato, a randomness in degrees and a fade flag,
// then measures their waypoints, segment end times and sampled offsets. The constructor takes no
// seed, so tests that look at directions or exact points seed the shared Random generator just
// before building a path. Waypoints are judged by length and angle from the origin, which lets the
// checks hold whatever directions were drawn.
float Length(ShakePath::Point p) { return std::hypot(p.x, p.y); }

float AngleDegrees(ShakePath::Point p) {
  return static_cast<float>(std::atan2(p.y, p.x) * 180.0 / std::numbers::pi);
}

TEST(ShakePath, SegmentCountIsVibratoTimesDurationButAtLeastTwo) {
  struct Case {
    float duration;
    float vibrato;
    int expected;
  };
  // The product loses its fraction and is then raised to two: 1 x 7.5 gives 7, while 0.2 x 1, a
  // zero duration and a negative vibrato all give 2.
  for (const Case c : {Case{0.2f, 1.0f, 2}, Case{0.025f, 5.0f, 2}, Case{500.0f, 1.0f, 500},
                       Case{0.3f, 10.0f, 3}, Case{1.0f, 7.5f, 7}, Case{0.0f, 10.0f, 2},
                       Case{1.0f, -3.0f, 2}}) {
    EXPECT_EQ(ShakePath::SegmentCountFor(c.duration, c.vibrato), c.expected)
        << c.duration << " x " << c.vibrato;
    EXPECT_EQ(ShakePath(c.duration, c.vibrato, 90.0f, false).SegmentCount(), c.expected);
  }
}

TEST(ShakePath, EveryShakeEndsWhereItBeganAndNeverGrowsWhenFading) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Random::Seed(seed);
    const ShakePath path(1.0f, 10.0f, 180.0f, true);
    const auto& points = path.Waypoints();
    ASSERT_EQ(points.size(), 10u);
    EXPECT_EQ(Length(points.back()), 0.0f);
    // Stops before the last waypoint, whose length is zero instead of the next step of the fade.
    // With ten segments the lengths run 1.0, 0.9 and so on to 0.2, then 0.
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
      EXPECT_NEAR(Length(points[k]), 1.0f - static_cast<float>(k) / 10.0f, 1e-5f) << seed;
      EXPECT_GE(Length(points[k]) + 1e-6f, Length(points[k + 1]));
    }
    const auto start = path.OffsetAt(0.0f);
    const auto end = path.OffsetAt(1.0f);
    EXPECT_EQ(start.x, 0.0f);
    EXPECT_EQ(start.y, 0.0f);
    EXPECT_EQ(end.x, 0.0f);
    EXPECT_EQ(end.y, 0.0f);
  }
}

TEST(ShakePath, ConstantMagnitudeWithoutFadeAndEvenSegments) {
  Random::Seed(7);
  const ShakePath path(1.0f, 4.0f, 90.0f, false);
  const auto& points = path.Waypoints();
  ASSERT_EQ(points.size(), 4u);
  for (std::size_t k = 0; k + 1 < points.size(); ++k) EXPECT_NEAR(Length(points[k]), 1.0f, 1e-5f);
  const std::vector<float> even{0.25f, 0.5f, 0.75f, 1.0f};
  for (std::size_t k = 0; k < even.size(); ++k) EXPECT_FLOAT_EQ(path.SegmentEnds()[k], even[k]);
}

TEST(ShakePath, FadingSegmentsLengthenOneTwoThree) {
  const ShakePath path(1.0f, 3.0f, 0.0f, true);
  // Segment times are weighted 1, 2, 3 out of a total of 6, so the ends add up to 1/6, 3/6 and
  // 6/6.
  const std::vector<float> ends{1.0f / 6.0f, 3.0f / 6.0f, 1.0f};
  ASSERT_EQ(path.SegmentEnds().size(), 3u);
  for (std::size_t k = 0; k < ends.size(); ++k) EXPECT_FLOAT_EQ(path.SegmentEnds()[k], ends[k]);
}

TEST(ShakePath, DirectionsTurnByHalfCirclePlusAtMostTheRandomness) {
  for (const float randomness : {0.0f, 20.0f, 90.0f}) {
    Random::Seed(11);
    const ShakePath path(1.0f, 20.0f, randomness, false);
    const auto& points = path.Waypoints();
    // The last waypoint is the return to the origin and has no direction, so the last pair is left
    // out.
    for (std::size_t k = 0; k + 2 < points.size(); ++k) {
      float turn = AngleDegrees(points[k + 1]) - AngleDegrees(points[k]);
      // Bring the turn into (-180, 180] relative to the half circle.
      float away = std::remainder(turn - 180.0f, 360.0f);
      // Angles of 170 and -20 give a turn of -190; taking off 180 leaves -370, which wraps to -10,
      // so that turn strays 10 degrees from a half circle.
      EXPECT_LE(std::fabs(away), randomness + 1e-2f) << "randomness " << randomness << " k " << k;
    }
  }
}

TEST(ShakePath, SameSeedSameShake) {
  Random::Seed(99);
  const ShakePath first(0.5f, 10.0f, 90.0f, false);
  Random::Seed(99);
  const ShakePath second(0.5f, 10.0f, 90.0f, false);
  for (std::size_t k = 0; k < first.Waypoints().size(); ++k) {
    EXPECT_EQ(first.Waypoints()[k].x, second.Waypoints()[k].x);
    EXPECT_EQ(first.Waypoints()[k].y, second.Waypoints()[k].y);
  }
}

TEST(ShakePath, OffsetReachesEachWaypointAtItsSegmentEndEasedBetween) {
  Random::Seed(3);
  const ShakePath path(1.0f, 4.0f, 90.0f, false);
  const auto first = path.Waypoints()[0];
  const auto atEnd = path.OffsetAt(0.25f);
  EXPECT_NEAR(atEnd.x, first.x, 1e-5f);
  EXPECT_NEAR(atEnd.y, first.y, 1e-5f);
  // Halfway through the first segment the default ease has covered three quarters of it.
  const auto half = path.OffsetAt(0.125f);
  // Time 0.125 is half of a segment that ends at 0.25, and an out-quad ease gives 1 - (1 - 0.5)^2
  // = 0.75.
  EXPECT_NEAR(half.x, 0.75f * first.x, 1e-5f);
  EXPECT_NEAR(half.y, 0.75f * first.y, 1e-5f);
  const auto linearHalf = path.OffsetAt(0.125f, Ease::Linear);
  EXPECT_NEAR(linearHalf.x, 0.5f * first.x, 1e-5f);
}

}  // namespace
}  // namespace engine
