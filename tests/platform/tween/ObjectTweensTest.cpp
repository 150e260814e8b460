// Tweens on scene objects in a running world, frame by frame on the simulated clock: exact
// values under the default easing, start values read when a tween starts, shakes and jumps that
// end on their end value, colour blending, destroyed targets, and routines awaiting tweens.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "platform/base/Random.h"
#include "platform/core/ComponentOf.h"
#include "platform/core/Routine.h"
#include "platform/core/World.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Image.h"

namespace engine {
namespace {

// Eased progress of the default curve after `frames` of a tween lasting `totalFrames`.
float EasedAt(int frames, int totalFrames) {
  const float t = static_cast<float>(frames) / static_cast<float>(totalFrames);
  // Halfway, at frame 15 of 30, t is 0.5 and the result is 1 - 0.25 = 0.75.
  return 1.0f - (1.0f - t) * (1.0f - t);
}

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Each test gets a fresh world with one object in it. The world is declared first because the
// object is created from it, and members are destroyed in reverse order.
class ObjectTweensTest : public ::testing::Test {
 protected:
  World world_;
  Ref<SceneObject> object_ = world_.CreateObject("Target");
};

TEST_F(ObjectTweensTest, LocalMoveIsFrameExactUnderTheDefaultEasing) {
  object_->SetLocalPosition({0, 5, 1});
  Tween tween = tween::LocalMove(object_, {120, 5, 1}, 0.5f);
  world_.Step();  // the first step applies t = 0
  EXPECT_EQ(object_->LocalPosition(), (Vector3{0, 5, 1}));
  // The first step shows t = 0, so a tween of 30 frames needs 31 steps. That is why step counts
  // below are written as 1 + n.
  for (int frame = 1; frame < 30; ++frame) {
    world_.Step();
    EXPECT_NEAR(object_->LocalPosition().x, 120.0f * EasedAt(frame, 30), 1e-3f) << frame;
    EXPECT_TRUE(tween.IsPlaying());
  }
  world_.Step();
  // Compared exactly, unlike the frames before: the last step must give the end value itself, not
  // a result of interpolation that is merely close.
  EXPECT_EQ(object_->LocalPosition(), (Vector3{120, 5, 1}));
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_TRUE(tween.IsComplete());
}

TEST_F(ObjectTweensTest, EveryTransformTweenLandsExactlyOnItsEnd) {
  auto parent = world_.CreateObject("Parent");
  // The parent's offset and scale make world and local values differ. To stand at world (0.3, 0.7)
  // the object needs the local position ((0.3 - 300) / 2, (0.7 + 40) / 2) = (-149.85, 20.35).
  parent->SetLocalPosition({300, -40, 0});
  parent->SetLocalScale({2, 2, 1});
  object_->SetParent(parent, false);
  object_->SetLocalPosition({10, 20, 0});
  object_->SetLocalScale({0.001f, 0.001f, 0.001f});
  object_->SetLocalEulerAngles({0, 0, -179});

  Tween move = tween::Move(object_, {0.3f, 0.7f, 0}, 0.2f);
  Tween rotate = tween::LocalRotate(object_, {0, 0, 0}, 0.25f);
  Tween scale = tween::Scale(object_, 1.0f, 0.15f);
  // Fifteen frames cover the longest of the three, 0.25 s. The move ends after 12 and the scale
  // after 9.
  world_.StepFrames(1 + 15);
  EXPECT_FALSE(move.IsPlaying());
  EXPECT_FALSE(rotate.IsPlaying());
  EXPECT_FALSE(scale.IsPlaying());
  // The world position goes through the parent's transform and back, which can cost some rounding,
  // so it gets a tolerance while the local values are compared exactly.
  ExpectNear(object_->Position(), {0.3f, 0.7f, 0}, 1e-4f);
  EXPECT_EQ(object_->LocalEulerAngles(), (Vector3{0, 0, 0}));
  EXPECT_EQ(object_->LocalScale(), (Vector3{1, 1, 1}));
}

TEST_F(ObjectTweensTest, LocalMoveXLeavesTheOtherAxesToOtherTweens) {
  object_->SetLocalPosition({2000, 0, 0});
  tween::LocalMoveX(object_, 0.0f, 0.5f);
  tween::LocalMove(object_, {5000, 90, 3}, 0.25f);  // y and z go to 90 and 3, x is overwritten
  // The three-axis move ends after 15 frames, leaving 15 in which only the x tween writes. If that
  // one wrote back y and z from its own start, the 90 and 3 would be lost.
  world_.StepFrames(1 + 30);
  EXPECT_EQ(object_->LocalPosition(), (Vector3{0, 90, 3}));
}

TEST_F(ObjectTweensTest, StartValueIsReadWhenTheTweenStartsPlaying) {
  object_->SetLocalPosition({0, 0, 0});
  tween::LocalMove(object_, {100, 0, 0}, 0.5f).SetDelay(0.5f);
  world_.StepFrames(10);
  // This is 10 frames into a delay of 30, so the tween has not read its start yet.
  object_->SetLocalPosition({50, 0, 0});
  world_.StepFrames(1 + 20);  // delay over; first running step shows the start value
  EXPECT_EQ(object_->LocalPosition().x, 50.0f);
  world_.StepFrames(15);
  // Expected is 50 + 50 * 0.75 = 87.5. A start value read when the tween was made would give 75.
  EXPECT_NEAR(object_->LocalPosition().x, 50.0f + 50.0f * EasedAt(15, 30), 1e-3f);
}

TEST_F(ObjectTweensTest, TweenOfADestroyedObjectEndsSilently) {
  bool completed = false;
  Tween tween = tween::Scale(object_, 4.0f, 0.5f).OnComplete([&] { completed = true; });
  world_.StepFrames(5);
  world_.Destroy(object_);
  world_.StepFrames(2);
  EXPECT_FALSE(tween.IsPlaying());
  // Runs well past the tween's 30 frames, to show that the callback is not merely late: a
  // destroyed target ends the tween without completing it.
  world_.StepFrames(60);
  EXPECT_FALSE(completed);

  // Made for an object that is already gone, or for no object at all.
  Tween orphan = tween::LocalMove(object_, {1, 1, 1}, 0.1f);
  // An empty reference is accepted and gives a tween that is over after the next step, so callers
  // need no check of their own.
  Tween nothing = tween::LocalJump(Ref<SceneObject>(), {1, 1, 1}, 5, 1, 0.1f);
  world_.Step();
  EXPECT_FALSE(orphan.IsPlaying());
  EXPECT_FALSE(nothing.IsPlaying());
}

TEST_F(ObjectTweensTest, JumpFollowsItsHopOverTheEasedDriftAndLandsOnTheEnd) {
  object_->SetLocalPosition({1200, 0, 0});
  tween::LocalJump(object_, {0, 0, 0}, 20.0f, 1, 0.5f);
  world_.Step();
  float highest = 0.0f;
  for (int frame = 1; frame < 30; ++frame) {
    world_.Step();
    const float eased = EasedAt(frame, 30);
    const Vector3 position = object_->LocalPosition();
    EXPECT_NEAR(position.x, 1200.0f * (1.0f - eased), 1e-2f) << frame;
    // One hop has the height 4 * power * e * (1 - e), here 80 * e * (1 - e), where e is the eased
    // progress and not the plain time.
    EXPECT_NEAR(position.y, 80.0f * eased * (1.0f - eased), 1e-3f) << frame;
    highest = std::max(highest, position.y);
  }
  EXPECT_LE(highest, 20.0f + 1e-4f);
  // The peak of 20 at e = 0.5 falls between two frames. Frame 9 has t = 0.3 and e = 0.51, which
  // gives about 19.99.
  EXPECT_GT(highest, 19.0f);
  world_.Step();
  EXPECT_EQ(object_->LocalPosition(), (Vector3{0, 0, 0}));
}

TEST_F(ObjectTweensTest, JumpWithSeveralHopsDriftsInYAndSnaps) {
  object_->SetLocalPosition({0, 0, 0});
  // Linear easing makes progress equal to time, so positions can be read off directly. The hop is
  // added on top of the steady drift towards y = 30, and the final argument rounds the axes to
  // whole units.
  tween::LocalJump(object_, {10, 30, 5}, 5.0f, 2, 1.0f, true).SetEase(Ease::Linear);
  world_.StepFrames(1 + 15);  // a quarter: the top of the first hop
  EXPECT_EQ(object_->LocalPosition(), (Vector3{3, 13, 1}));  // (2.5, 7.5 + 5, 1.25) rounded
  world_.StepFrames(15);      // halfway: touching down between hops
  EXPECT_EQ(object_->LocalPosition(), (Vector3{5, 15, 3}));  // (5, 15, 2.5) rounded half away
  world_.StepFrames(30);
  EXPECT_EQ(object_->LocalPosition(), (Vector3{10, 30, 5}));
}

TEST_F(ObjectTweensTest, ShakesStayWithinStrengthAndEndWhereTheyBegan) {
  struct Case {
    bool position;
    float duration;
    float strength;
    tween::ShakeOptions options;
  };
  const Case cases[] = {
      {true, 1.0f, 2.0f, {1.0f, 90.0f, false, false}},
      {true, 0.5f, 30.0f, {10.0f, 90.0f, false, true}},
      {false, 0.2f, 0.05f, {1.0f, 180.0f, false, true}},
      {false, 0.025f, 2.0f, {5.0f, 20.0f, false, false}},
  };
  std::uint64_t seed = 1;
  for (const Case& c : cases) {
    // Each case has a fixed seed of its own, so a failing shake can be repeated exactly.
    Random::Seed(seed++);
    const Vector3 rest{5, 5, 5};
    // Both position and scale are reset, whichever of them this case shakes, so nothing carries
    // over from the case before.
    object_->SetPosition(rest);
    object_->SetLocalScale(rest);
    Tween shake = c.position ? tween::ShakePosition(object_, c.duration, c.strength, c.options)
                             : tween::ShakeScale(object_, c.duration, c.strength, c.options);
    int frames = 0;
    // The frame cap turns a shake that never ends into a failed count below instead of a hang.
    while (shake.IsPlaying() && frames < 1000) {
      world_.Step();
      ++frames;
      const Vector3 value = c.position ? object_->Position() : object_->LocalScale();
      EXPECT_LE(Vector3::Distance(value, rest), c.strength * 1.0001f) << c.duration;
      EXPECT_EQ(value.z, rest.z);
    }
    // One step for t = 0, then the duration in frames rounded up: 0.025 s is 1.5 frames, so 2, and
    // 3 steps in all. The small subtraction keeps a product a hair above a whole number, such as
    // 12, from being rounded up to 13.
    EXPECT_EQ(frames, 1 + static_cast<int>(std::ceil(c.duration * 60.0f - 1e-3f)));
    EXPECT_EQ(c.position ? object_->Position() : object_->LocalScale(), rest);
  }
}

TEST_F(ObjectTweensTest, SnappedShakeTakesWholeUnits) {
  Random::Seed(5);
  object_->SetPosition({0, 0, 0});
  Tween shake = tween::ShakePosition(object_, 1.0f, 20.0f, {10.0f, 90.0f, true, true});
  while (shake.IsPlaying()) {
    // Checked after every step, because rounding only the final position would leave fractions on
    // the way.
    world_.Step();
    const Vector3 p = object_->Position();
    EXPECT_EQ(p.x, std::round(p.x));
    EXPECT_EQ(p.y, std::round(p.y));
  }
}

TEST_F(ObjectTweensTest, PopupSequenceGrowsThenShakesAboutTheGrownScale) {
  Random::Seed(3);
  object_->SetLocalScale({0.001f, 0.001f, 0.001f});
  Sequence sequence = Sequence::Create();
  // The shake is built while the scale is still 0.001 but must take its centre when its turn
  // comes. A centre read at this point would pull the object back to almost nothing.
  sequence.Append(tween::Scale(object_, Vector3(1, 1, 1), 0.15f))
      .Append(tween::ShakeScale(object_, 0.2f, 0.05f, {1.0f, 180.0f, false, true}));
  world_.StepFrames(1 + 9);
  EXPECT_EQ(object_->LocalScale(), (Vector3{1, 1, 1}));
  world_.Step();
  EXPECT_NE(object_->LocalScale(), (Vector3{1, 1, 1}));  // shaking about 1 now
  EXPECT_LE(Vector3::Distance(object_->LocalScale(), Vector3(1, 1, 1)), 0.05f + 1e-5f);
  // The shake lasts 12 frames and one has already run, so these 11 finish both it and the
  // sequence.
  world_.StepFrames(11);
  EXPECT_EQ(object_->LocalScale(), (Vector3{1, 1, 1}));
  EXPECT_FALSE(sequence.IsPlaying());
}

TEST_F(ObjectTweensTest, ColourTweensSetOutrightWhileBlendableOnesAddUp) {
  auto image = object_->AddComponent<Image>();
  image->SetColor({0, 0, 0, 1});
  // Each blend adds only its own change on top of what is there. From black, one contributes a
  // full red and the other a full green, which ends at (1, 1, 0), near rather than exact because
  // it is a sum of many small steps.
  tween::BlendableColor(image, {1, 0, 0, 1}, 0.5f);
  tween::BlendableColor(image, {0, 1, 0, 1}, 0.25f);
  world_.StepFrames(1 + 30);
  EXPECT_NEAR(image->GetColor().r, 1.0f, 1e-5f);
  EXPECT_NEAR(image->GetColor().g, 1.0f, 1e-5f);
  EXPECT_NEAR(image->GetColor().b, 0.0f, 1e-5f);

  image->SetColor({0, 0, 0, 1});
  tween::Color(image, {1, 0, 0, 1}, 0.5f);
  tween::Color(image, {0, 1, 0, 1}, 0.25f);
  // The green tween is over after 15 frames, and for the other 15 only the red one writes, so
  // nothing of the green remains.
  world_.StepFrames(1 + 30);
  EXPECT_EQ(image->GetColor(), (engine::Color{1, 0, 0, 1}));  // the one that wrote last wins
}

TEST_F(ObjectTweensTest, OverlappingFlashesEndOnTheColourOfTheLastToFinish) {
  // A flash: blend to a colour over half the time, then set the end colour over the other half.
  auto image = object_->AddComponent<Image>();
  auto flash = [&](engine::Color start, engine::Color end, float time) {
    Sequence sequence = Sequence::Create();
    // The second half sets the colour outright, which wipes out whatever the blends have left
    // behind.
    sequence.Append(tween::BlendableColor(image, start, time / 2)).Append(tween::Color(image, end, time / 2));
    return sequence;
  };
  // The returned handle is dropped and the sequence runs on without it.
  flash({1, 0, 0, 1}, {1, 1, 1, 1}, 0.5f);
  world_.StepFrames(10);
  flash({0, 1, 0, 1}, {0.2f, 0.4f, 0.6f, 1}, 0.25f);
  // The first flash takes 30 frames. The second starts 10 later but takes only 15, so it finishes
  // first, and the white of the first is what stays.
  world_.StepFrames(60);
  EXPECT_EQ(image->GetColor(), (engine::Color{1, 1, 1, 1}));
}

// A component whose routine waits for a tween and notes the frame it resumed in.
class TweenWaiter : public ComponentOf<TweenWaiter> {
 public:
  Tween awaited;
  std::optional<std::int64_t> resumedFrame;

  Task WaitAsync() {
    // The routine reads the member when it starts, so the tween has to be assigned before
    // StartRoutine is called.
    co_await awaited;
    resumedFrame = World::Current().GetClock().FrameCount();
  }
};

TEST_F(ObjectTweensTest, RoutineAwaitingATweenResumesAfterItEndsOrIsKilled) {
  auto waiter = object_->AddComponent<TweenWaiter>();
  waiter->awaited = tween::Scale(object_, 2.0f, 0.1f);  // made before frame 1; ends at frame 7
  waiter->StartRoutine(waiter->WaitAsync());
  world_.StepFrames(7);
  EXPECT_FALSE(waiter->awaited.IsPlaying());
  EXPECT_FALSE(waiter->resumedFrame.has_value());  // routines run before tweens in a frame
  world_.Step();
  EXPECT_EQ(waiter->resumedFrame, 8);

  auto killed = object_->AddComponent<TweenWaiter>();
  killed->awaited = tween::Scale(object_, 3.0f, 10.0f);
  killed->StartRoutine(killed->WaitAsync());
  world_.StepFrames(3);
  // The kill comes between steps, after frame 11. The routine notices when routines next run, in
  // frame 12, although the tween had most of its 10 seconds left.
  killed->awaited.Kill();
  world_.Step();
  EXPECT_EQ(killed->resumedFrame, 12);

  // An ended or empty tween lets the routine through at once.
  auto done = object_->AddComponent<TweenWaiter>();
  done->awaited = Tween();
  done->StartRoutine(done->WaitAsync());
  // No step was taken since frame 12, so StartRoutine itself must run the body up to its first
  // real wait. An empty tween is no wait at all.
  EXPECT_EQ(done->resumedFrame, 12);
}

TEST_F(ObjectTweensTest, TweensMadeDuringUpdateStartInTheSameFrame) {
  class Starter : public ComponentOf<Starter> {
   public:
    Tween made;
    void Update() override {
      // Update runs in each frame, and the check on the handle keeps it from making a second
      // tween. Ten frames for 60 units gives 6 a frame.
      if (!made) made = tween::LocalMoveX(Object(), 60.0f, 1.0f / 6.0f).SetEase(Ease::Linear);
    }
  };
  object_->SetLocalPosition({0, 0, 0});
  auto starter = object_->AddComponent<Starter>();
  world_.Step();  // Update makes it, the tween point gives it t = 0
  EXPECT_TRUE(starter->made.IsPlaying());
  EXPECT_EQ(object_->LocalPosition().x, 0.0f);
  world_.Step();
  EXPECT_NEAR(object_->LocalPosition().x, 6.0f, 1e-4f);
  world_.StepFrames(9);
  EXPECT_EQ(object_->LocalPosition().x, 60.0f);
}

TEST_F(ObjectTweensTest, EachWorldStepsItsOwnTweens) {
  // A duration of 0 finishes on the first step of the tween's own world, so a single step tells
  // whether a world has run it.
  tween::LocalMoveX(object_, 10.0f, 0.0f);
  {
    // The second world lives inside the first one's lifetime. Stepping it must leave the outer
    // object alone, and its destruction must not take the outer world's waiting tween with it.
    World inner;
    auto other = inner.CreateObject("Other");
    tween::LocalMoveX(other, 7.0f, 0.0f);
    inner.Step();
    EXPECT_EQ(other->LocalPosition().x, 7.0f);
    EXPECT_EQ(object_->LocalPosition().x, 0.0f);
  }
  world_.Step();
  EXPECT_EQ(object_->LocalPosition().x, 10.0f);
}

}  // namespace
}  // namespace engine
