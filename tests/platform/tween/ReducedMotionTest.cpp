// Reduced motion, frame by frame on the simulated clock: moves, jumps and shakes are over within
// a tenth of a second and end where they would have, jumps without a hop and shakes without an
// offset; moves and growing out of nothing stand at their end and fade in, shrinking to nothing
// fades out; colour fades and whatever awaits the tweens keep their own time.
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

TEST_F(ReducedMotionTest, MovesAndGrowthFadeInAtTheirEndAndShrinkingFadesOut) {
  struct Case {
    const char* name;
    Vector3 startScale;
    Tween (*play)(Ref<SceneObject> target);
    bool fadesIn;
    Vector3 position;  // where the object stands throughout (fading in) or at the end
    Vector3 scale;     // likewise for its scale
  };
  const Case cases[] = {
      {"move", {1, 1, 1}, [](Ref<SceneObject> o) { return tween::LocalMove(o, {300, 40, 0}, 1.0f); }, true,
       {300, 40, 0}, {1, 1, 1}},
      {"move x", {1, 1, 1}, [](Ref<SceneObject> o) { return tween::LocalMoveX(o, -200.0f, 1.0f); }, true,
       {-200, 0, 0}, {1, 1, 1}},
      {"grow open", {0.001f, 0.001f, 0.001f}, [](Ref<SceneObject> o) { return tween::Scale(o, 1.0f, 0.15f); },
       true, {0, 0, 0}, {1, 1, 1}},
      {"shrink closed", {1, 1, 1}, [](Ref<SceneObject> o) { return tween::Scale(o, 0.001f, 0.15f); }, false,
       {0, 0, 0}, {0.001f, 0.001f, 0.001f}},
  };
  for (const Case& c : cases) {
    Ref<SceneObject> object = world_.CreateObject(c.name);
    Ref<SceneObject> child = world_.CreateObject("Child", object);
    object->SetLocalScale(c.startScale);
    Tween tween = c.play(object);
    for (int frame = 0; frame < kFrames; ++frame) {
      world_.Step();
      const float t = static_cast<float>(frame) / static_cast<float>(kFrames - 1);
      const bool last = frame == kFrames - 1;
      EXPECT_NEAR(object->Opacity(), last ? 1.0f : c.fadesIn ? t : 1.0f - t, 1e-4f) << c.name << " frame " << frame;
      EXPECT_EQ(child->Opacity(), 1.0f) << "the subtree follows its root's opacity";
      if (c.fadesIn || last) {
        EXPECT_EQ(object->LocalPosition(), c.position) << c.name << " frame " << frame;
        EXPECT_EQ(object->LocalScale(), c.scale) << c.name << " frame " << frame;
      } else {
        EXPECT_EQ(object->LocalScale(), c.startScale) << c.name << " stands still while it fades, frame " << frame;
      }
    }
    EXPECT_FALSE(tween.IsPlaying()) << c.name;
  }
}

TEST_F(ReducedMotionTest, AFadeCutShortLeavesItsObjectFullySeenAndAPulseStaysAScale) {
  Tween move = tween::LocalMove(object_, {300, 0, 0}, 1.0f);
  world_.Step();
  world_.Step();
  EXPECT_LT(object_->Opacity(), 1.0f);
  move.Kill();
  EXPECT_EQ(object_->Opacity(), 1.0f);

  Tween pulse = tween::Scale(object_, 1.25f, 1.0f);
  world_.Step();
  world_.Step();
  EXPECT_EQ(object_->Opacity(), 1.0f) << "a visible object that grows a little does not flicker";
  EXPECT_GT(object_->LocalScale().x, 1.0f);
}

}  // namespace
}  // namespace engine
