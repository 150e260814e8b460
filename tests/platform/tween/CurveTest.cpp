// Easing, progress mapping and the jump's hop profile: the pure curves under every tween.
#include <gtest/gtest.h>

#include "platform/tween/Easing.h"
#include "platform/tween/JumpCurve.h"
#include "platform/tween/TweenProgress.h"

namespace engine {
namespace {

TEST(Easing, DefaultIsEaseOutQuadraticWithExactEnds) {
  EXPECT_EQ(Easing::kDefault, Ease::OutQuad);
  struct Case {
    float t;
    float expected;
  };
  for (const Case c : {Case{0.0f, 0.0f}, Case{0.5f, 0.75f}, Case{0.25f, 0.4375f}, Case{1.0f, 1.0f},
                       Case{-0.5f, 0.0f}, Case{1.5f, 1.0f}}) {
    EXPECT_FLOAT_EQ(Easing::Apply(Ease::OutQuad, c.t), c.expected) << "t=" << c.t;
  }
}

TEST(Easing, EveryCurveFixesBothEndsAndNeverFalls) {
  for (const Ease ease : {Ease::Linear, Ease::OutQuad, Ease::InQuad, Ease::InOutQuad}) {
    EXPECT_EQ(Easing::Apply(ease, 0.0f), 0.0f);
    EXPECT_EQ(Easing::Apply(ease, 1.0f), 1.0f);
    float previous = 0.0f;
    for (int i = 1; i <= 100; ++i) {
      const float value = Easing::Apply(ease, static_cast<float>(i) / 100.0f);
      EXPECT_GE(value, previous);
      previous = value;
    }
  }
}

TEST(TweenProgress, FrameSumsOfFloatDurationsEndOnTheirFrame) {
  // Nine frames of 1/60 s summed in double fall a hair short of 0.15f; the tween must still end.
  const double frame = 1.0 / 60.0;
  struct Case {
    float duration;
    int framesToEnd;
  };
  for (const Case c : {Case{0.15f, 9}, Case{0.2f, 12}, Case{0.25f, 15}, Case{0.5f, 30},
                       Case{0.025f, 2}, Case{0.125f, 8}}) {
    double elapsed = 0.0;
    for (int f = 1; f < c.framesToEnd; ++f) {
      elapsed += frame;
      EXPECT_LT(TweenProgress::At(elapsed, c.duration), 1.0f) << c.duration << " frame " << f;
    }
    elapsed += frame;
    EXPECT_EQ(TweenProgress::At(elapsed, c.duration), 1.0f) << c.duration;
  }
}

TEST(TweenProgress, ZeroOrNegativeDurationIsAtOnceComplete) {
  EXPECT_EQ(TweenProgress::At(0.0, 0.0), 1.0f);
  EXPECT_EQ(TweenProgress::At(0.0, -1.0), 1.0f);
  EXPECT_TRUE(TweenProgress::Reached(0.0, 0.0));
  EXPECT_EQ(TweenProgress::At(0.0, 1.0), 0.0f);
  EXPECT_FLOAT_EQ(TweenProgress::At(0.25, 1.0), 0.25f);
}

TEST(JumpCurve, HopsRiseToPowerAndLandBetweenHops) {
  // One hop peaks at the power halfway; two hops touch down at the middle and peak at quarters.
  EXPECT_FLOAT_EQ(JumpCurve::HopHeight(20.0f, 1, 0.5f), 20.0f);
  EXPECT_FLOAT_EQ(JumpCurve::HopHeight(20.0f, 1, 0.25f), 15.0f);
  EXPECT_NEAR(JumpCurve::HopHeight(5.0f, 2, 0.5f), 0.0f, 1e-5f);
  EXPECT_FLOAT_EQ(JumpCurve::HopHeight(5.0f, 2, 0.25f), 5.0f);
  EXPECT_FLOAT_EQ(JumpCurve::HopHeight(5.0f, 2, 0.75f), 5.0f);
  for (int jumps : {0, 1, 3}) {
    EXPECT_EQ(JumpCurve::HopHeight(20.0f, jumps, 0.0f), 0.0f);
    EXPECT_EQ(JumpCurve::HopHeight(20.0f, jumps, 1.0f), 0.0f);
  }
  // A non-positive hop count is read as one hop rather than dividing by nothing.
  EXPECT_FLOAT_EQ(JumpCurve::HopHeight(20.0f, 0, 0.5f), 20.0f);
}

}  // namespace
}  // namespace engine
