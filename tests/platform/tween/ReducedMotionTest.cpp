// Reduced motion, frame by frame on the simulated clock: moves, jumps and shakes are over within
// a tenth of a second and end where they would have, jumps without a hop and shakes without an
// offset; colour fades and whatever awaits the tweens keep their own time.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/tween/ReducedMotion.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Image.h"

namespace engine {
namespace {

class ReducedMotionTest : public ::testing::Test {
 protected:
  ReducedMotionTest() { tween::SetReducedMotion(true); }
  ~ReducedMotionTest() override { tween::SetReducedMotion(false); }

  // Frames of 1/60 s that fit in the reduced duration, plus the first step that applies t = 0.
  static constexpr int kFrames = 7;

  World world_;
  Ref<SceneObject> object_ = world_.CreateObject("Target");
};

TEST_F(ReducedMotionTest, AMoveAndAJumpEndWithinATenthOfASecondWithoutAHop) {
  Ref<SceneObject> jumper = world_.CreateObject("Jumper");
  Tween move = tween::LocalMove(object_, {300, 0, 0}, 1.0f);
  Tween jump = tween::LocalJump(jumper, {100, 0, 0}, 50.0f, 2, 1.0f);
  for (int frame = 0; frame < kFrames; ++frame) {
    world_.Step();
    EXPECT_LE(jumper->LocalPosition().y, 1e-4f) << "no hop at frame " << frame;
  }
  EXPECT_FALSE(move.IsPlaying());
  EXPECT_FALSE(jump.IsPlaying());
  EXPECT_EQ(object_->LocalPosition().x, 300.0f);
  EXPECT_EQ(jumper->LocalPosition().x, 100.0f);
}

TEST_F(ReducedMotionTest, AShakeLeavesItsTargetStill) {
  object_->SetLocalScale({1, 1, 1});
  Tween shake = tween::ShakeScale(object_, 0.5f, 0.4f);
  for (int frame = 0; frame < kFrames; ++frame) {
    world_.Step();
    EXPECT_EQ(object_->LocalScale().x, 1.0f) << "frame " << frame;
  }
  EXPECT_FALSE(shake.IsPlaying());
}

TEST_F(ReducedMotionTest, FadesKeepTheirTimeAndTurningItOffRestoresMotion) {
  auto image = object_->AddComponent<Image>();
  Tween fade = tween::Color(image, Color::Black(), 0.5f);
  for (int frame = 0; frame < kFrames; ++frame) world_.Step();
  EXPECT_TRUE(fade.IsPlaying()) << "a fade is not motion";

  tween::SetReducedMotion(false);
  Tween move = tween::LocalMove(object_, {10, 0, 0}, 0.5f);
  for (int frame = 0; frame < kFrames; ++frame) world_.Step();
  EXPECT_TRUE(move.IsPlaying());
}

}  // namespace
}  // namespace engine
