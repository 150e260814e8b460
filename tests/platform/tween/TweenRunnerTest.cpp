// Tween life on a bare runner, frame by frame at 1/60 s: first step at t = 0, exact landing on
// t = 1, zero duration, delays, sequences across long frames, kills from callbacks, lost targets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "platform/tween/PropertyTween.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenRunner.h"

namespace engine {
namespace {

// Drives tweens and sequences by calling Step by hand, so each test decides exactly how much time
// passes. The fixture makes its own runner the current one, MakeTween plays a tween that the
// runner then steps, and the tests read the result from a FakeTarget, from the handles or from
// callbacks. A tween's first step applies t = 0 and uses up no time, which is why many counts are
// written as 1 + n frames: n frames then cover n/60 s.
constexpr double kFrame = 1.0 / 60.0;

// A float property on a target that can vanish, with a log of what the tween did to it.
struct FakeTarget {
  float value = 0.0f;
  bool alive = true;
  // Not owned; null means nothing is logged. The vector has to outlive the last step of a tween
  // that writes to it.
  std::vector<std::string>* journal = nullptr;
};

class TweenRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override { previous_ = TweenRunner::SetCurrent(&runner_); }
  // Kills the remaining tweens while the runner is still current, then puts back whichever runner
  // was there before SetUp.
  void TearDown() override {
    runner_.KillAll();
    TweenRunner::SetCurrent(previous_);
  }

  // A linear (unless set otherwise) tween of target->value from its start to `end`.
  Tween MakeTween(const std::shared_ptr<FakeTarget>& target, float end, double duration,
                  const std::string& name = "") {
    // Both callbacks share this one float: the first fills it when the tween starts and the second
    // reads it on later steps. Copied by value into each, the apply callback would keep seeing 0.
    auto start = std::make_shared<float>(0.0f);
    auto core = std::make_shared<detail::PropertyTween>(
        duration,
        [target, start, name] {
          // Returning false tells the tween its target is gone, which ends it without a completion
          // callback.
          if (!target->alive) return false;
          *start = target->value;
          if (target->journal) target->journal->push_back(name + " start");
          return true;
        },
        [target, start, end, name](float t, Ease ease) {
          if (!target->alive) return false;
          target->value = *start + (end - *start) * Easing::Apply(ease, t);
          if (target->journal) target->journal->push_back(name + " t=" + std::to_string(t));
          return true;
        });
    Tween tween = Tween::Play(core);
    // Linear easing keeps the expected values simple fractions of the way from start to end.
    tween.SetEase(Ease::Linear);
    return tween;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) runner_.Step(kFrame);
  }

  TweenRunner runner_;
  TweenRunner* previous_ = nullptr;
};

TEST_F(TweenRunnerTest, FirstStepAppliesZeroAndTheLastLandsExactlyOnTheEnd) {
  auto target = std::make_shared<FakeTarget>();
  target->value = 10.0f;
  Tween tween = MakeTween(target, 20.0f, 0.15);
  EXPECT_TRUE(tween.IsPlaying());  // playing from the moment it is made
  runner_.Step(kFrame);            // the frame it was made in: t = 0
  EXPECT_EQ(target->value, 10.0f);
  // Eight frames are 0.133 s, just short of the 0.15 s duration.
  Frames(8);
  EXPECT_LT(target->value, 20.0f);
  EXPECT_TRUE(tween.IsPlaying());
  Frames(1);  // ninth frame after the first step: 0.15 s
  EXPECT_EQ(target->value, 20.0f);
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_TRUE(tween.IsComplete());
}

TEST_F(TweenRunnerTest, DefaultEaseIsOutQuadFrameExact) {
  auto target = std::make_shared<FakeTarget>();
  Tween tween = MakeTween(target, 100.0f, 0.5);
  tween.SetEase(Easing::kDefault);
  // A quarter second is half of the duration, where out-quad has covered 1 - 0.5^2 = 0.75 of the
  // way to 100.
  Frames(1 + 15);  // first step, then a quarter second
  EXPECT_NEAR(target->value, 75.0f, 1e-3f);
}

TEST_F(TweenRunnerTest, LongFrameStillLandsOnTheEndAndCompletesOnce) {
  auto target = std::make_shared<FakeTarget>();
  int completions = 0;
  // The returned handle is dropped at once, yet the tween still runs to its end, so playing does
  // not depend on someone holding a handle.
  MakeTween(target, 5.0f, 0.2).OnComplete([&] { ++completions; });
  runner_.Step(kFrame);
  // Far more than the 0.2 s duration; t stops at 1 instead of overshooting, and the extra step
  // after it must not complete the tween again.
  runner_.Step(3.0);
  runner_.Step(kFrame);
  EXPECT_EQ(target->value, 5.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(runner_.Count(), 0u);
}

TEST_F(TweenRunnerTest, ZeroDurationCompletesOnTheFirstStep) {
  auto target = std::make_shared<FakeTarget>();
  bool completed = false;
  Tween tween = MakeTween(target, 3.0f, 0.0).OnComplete([&] { completed = true; });
  EXPECT_TRUE(tween.IsPlaying());
  runner_.Step(kFrame);
  EXPECT_EQ(target->value, 3.0f);
  EXPECT_TRUE(completed);
  EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenRunnerTest, DelayedTweenReadsItsStartWhenTheDelayEnds) {
  auto target = std::make_shared<FakeTarget>();
  Tween tween = MakeTween(target, 10.0f, 0.1).SetDelay(0.1f);
  Frames(3);
  target->value = 4.0f;  // moved by someone else during the delay
  Frames(4);             // delay over after the 7th step (6 frames of time): start = 4, t = 0
  EXPECT_EQ(target->value, 4.0f);
  EXPECT_TRUE(tween.IsPlaying());
  // Six frames are the full 0.1 s, now running from the 4 read after the delay to 10.
  Frames(6);
  EXPECT_EQ(target->value, 10.0f);
  EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenRunnerTest, KillIsIdempotentSilentAndSafeInsideCallbacks) {
  auto target = std::make_shared<FakeTarget>();
  int completions = 0;
  Tween first = MakeTween(target, 1.0f, 0.1);
  Tween second = MakeTween(target, 1.0f, 0.5).OnComplete([&] { ++completions; });
  // The first one's callback kills itself (already ended), the second, and drops its handle.
  first.OnComplete([&] {
    first.Kill();
    second.Kill();
    second.Kill();
    // Empties the handle while the tween's own callback is still running, so the runner cannot
    // rely on this handle to keep the tween alive.
    first = Tween();
  });
  Frames(10);
  EXPECT_FALSE(first);
  EXPECT_FALSE(second.IsPlaying());
  EXPECT_FALSE(second.IsComplete());
  // Well past the 0.5 s the second tween would have needed, to show that its callback stays
  // silent.
  Frames(60);
  EXPECT_EQ(completions, 0);
  Tween().Kill();  // an empty handle is harmless
}

TEST_F(TweenRunnerTest, TweenMadeInACallbackStartsInTheSameStepAtZero) {
  auto target = std::make_shared<FakeTarget>();
  auto other = std::make_shared<FakeTarget>();
  other->value = 7.0f;
  Tween follow;
  // The zero-length tween ends in its first step, so the follower is created while the runner is
  // in the middle of stepping.
  MakeTween(target, 1.0f, 0.0).OnComplete([&] { follow = MakeTween(other, 17.0f, 1.0 / 6.0); });
  runner_.Step(kFrame);
  ASSERT_TRUE(follow.IsPlaying());
  EXPECT_EQ(other->value, 7.0f);
  Frames(10);
  EXPECT_EQ(other->value, 17.0f);
}

TEST_F(TweenRunnerTest, LostTargetEndsSilently) {
  auto target = std::make_shared<FakeTarget>();
  bool completed = false;
  Tween tween = MakeTween(target, 10.0f, 0.5).OnComplete([&] { completed = true; });
  Frames(5);
  // The target vanishes partway through, and the value must stay where the last successful step
  // left it.
  target->alive = false;
  const float frozen = target->value;
  Frames(1);
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_FALSE(completed);
  EXPECT_EQ(target->value, frozen);

  // Already gone when the tween would start: it never writes at all.
  auto gone = std::make_shared<FakeTarget>();
  gone->alive = false;
  Tween never = MakeTween(gone, 10.0f, 0.5);
  Frames(1);
  EXPECT_FALSE(never.IsPlaying());
  EXPECT_EQ(gone->value, 0.0f);
}

TEST_F(TweenRunnerTest, SequencePlaysInTurnEachStartingWhereThePreviousLeft) {
  auto target = std::make_shared<FakeTarget>();
  Sequence sequence = Sequence::Create();
  sequence.Append(MakeTween(target, 1.0f, 0.1)).Append(MakeTween(target, 0.0f, 0.1));
  EXPECT_EQ(sequence.Count(), 2u);
  EXPECT_NEAR(sequence.Duration(), 0.2f, 1e-6f);
  // Lands the first child on 1 at 0.1 s. The second child reads its start only now, so it runs
  // from 1 back to 0.
  Frames(1 + 6);
  EXPECT_EQ(target->value, 1.0f);
  EXPECT_TRUE(sequence.IsPlaying());
  // Three frames are 0.05 s, half of the second child, hence 0.5.
  Frames(3);
  EXPECT_NEAR(target->value, 0.5f, 1e-4f);
  Frames(3);
  EXPECT_EQ(target->value, 0.0f);
  EXPECT_FALSE(sequence.IsPlaying());
}

TEST_F(TweenRunnerTest, SkippedChildrenStillStartLandAndEndInOrder) {
  std::vector<std::string> journal;
  auto target = std::make_shared<FakeTarget>();
  target->journal = &journal;
  Sequence sequence = Sequence::Create();
  Tween a = MakeTween(target, 1.0f, 0.1, "a").OnComplete([&] { journal.push_back("a end"); });
  Tween b = MakeTween(target, 2.0f, 0.0, "b").OnComplete([&] { journal.push_back("b end"); });
  Tween c = MakeTween(target, 3.0f, 0.1, "c").OnComplete([&] { journal.push_back("c end"); });
  sequence.Append(a).Append(b).Append(c).OnComplete([&] { journal.push_back("sequence end"); });
  runner_.Step(kFrame);
  // The three children need 0.2 s in total. Only "a" was given a t = 0 step by the short frame
  // before; "b" and "c" start and go straight to t = 1, and each child ends before the next one
  // starts.
  runner_.Step(1.0);  // one long frame covers all three
  const std::vector<std::string> expected{
      "a start", "a t=0.000000", "a t=1.000000", "a end", "b start", "b t=1.000000", "b end",
      "c start", "c t=1.000000", "c end", "sequence end"};
  EXPECT_EQ(journal, expected);
  EXPECT_EQ(target->value, 3.0f);
}

TEST_F(TweenRunnerTest, LeftoverTimeFlowsIntoTheNextChild) {
  auto target = std::make_shared<FakeTarget>();
  Sequence sequence = Sequence::Create();
  sequence.Append(MakeTween(target, 1.0f, 0.05)).Append(MakeTween(target, 11.0f, 0.1));
  runner_.Step(kFrame);
  // The first child uses 0.05 s and passes on the other 0.05 s, half of the second child's 0.1 s:
  // 1 + 0.5 x 10 = 6.
  runner_.Step(0.1);  // 0.05 s into the second child
  EXPECT_NEAR(target->value, 6.0f, 1e-4f);
}

TEST_F(TweenRunnerTest, KillingASequenceKillsItsChildrenAndKilledChildrenArePassedOver) {
  auto target = std::make_shared<FakeTarget>();
  Sequence sequence = Sequence::Create();
  Tween first = MakeTween(target, 1.0f, 0.1);
  Tween second = MakeTween(target, 5.0f, 0.1);
  Tween third = MakeTween(target, 9.0f, 0.1);
  sequence.Append(first).Append(second).Append(third);
  second.Kill();
  Frames(1 + 6);
  EXPECT_EQ(target->value, 1.0f);
  // One frame is a sixth of the third child, which started from 1, so the value is about 1 + 8/6 =
  // 2.33.
  Frames(1);
  EXPECT_GT(target->value, 1.0f);  // went straight on to the third
  sequence.Kill();
  EXPECT_FALSE(third.IsPlaying());
  const float frozen = target->value;
  Frames(10);
  EXPECT_EQ(target->value, frozen);
}

TEST_F(TweenRunnerTest, ChildCallbackKillingItsSequenceStopsTheRest) {
  auto target = std::make_shared<FakeTarget>();
  Sequence sequence = Sequence::Create();
  bool sequenceCompleted = false;
  Tween second = MakeTween(target, 9.0f, 0.1);
  // The callback runs in the middle of the sequence's own step. The time left over from the long
  // frame must not reach the second child, or the value would move on from 1.
  sequence.Append(MakeTween(target, 1.0f, 0.1).OnComplete([&] { sequence.Kill(); }))
      .Append(second)
      .OnComplete([&] { sequenceCompleted = true; });
  runner_.Step(kFrame);
  runner_.Step(1.0);
  EXPECT_EQ(target->value, 1.0f);
  EXPECT_FALSE(second.IsPlaying());
  EXPECT_FALSE(sequenceCompleted);
}

TEST_F(TweenRunnerTest, AppendRefusesTweensThatAlreadyPlayOnTheirOwn) {
  auto target = std::make_shared<FakeTarget>();
  auto other = std::make_shared<FakeTarget>();
  Tween early = MakeTween(other, 1.0f, 0.1);
  Frames(1);  // `early` has started by itself
  Sequence sequence = Sequence::Create();
  LogCapture log;
  // Two refusals in one chain: a tween that has already begun, and the sequence itself. A refused
  // append still returns the sequence, so the chain goes on.
  sequence.Append(early).Append(sequence);
  EXPECT_EQ(sequence.Count(), 0u);
  EXPECT_EQ(log.Lines().size(), 2u) << "each refused append says so";
  Frames(6);
  EXPECT_EQ(other->value, 1.0f);  // it kept playing by itself

  Sequence owner = Sequence::Create();
  Tween shared = MakeTween(target, 2.0f, 0.1);
  owner.Append(shared);
  Sequence thief = Sequence::Create();
  // The tween already belongs to the first sequence, which keeps it and later plays it to 2.
  thief.Append(shared);
  EXPECT_EQ(thief.Count(), 0u);
  Sequence().Append(shared);  // an empty handle does nothing but say so
  // The capture is still the one from above: two earlier refusals plus these two.
  EXPECT_EQ(log.Lines().size(), 4u);
  Frames(1 + 6);
  EXPECT_EQ(target->value, 2.0f);
}

// Uses no fixture, because the fixture would install a runner. With neither a current runner nor a
// world, asking for the current runner logs one line.
TEST(TweenFallback, ATweenWithNothingToStepItIsReported) {
  TweenRunner* previous = TweenRunner::SetCurrent(nullptr);
  ASSERT_FALSE(World::HasCurrent());
  LogCapture log;
  TweenRunner::Current();
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("nothing will step it"), std::string::npos);
  TweenRunner::SetCurrent(previous);
}

TEST_F(TweenRunnerTest, RunnerGoingAwayKillsWhatIsLeft) {
  auto target = std::make_shared<FakeTarget>();
  Tween survivor;
  bool completed = false;
  {
    TweenRunner local;
    TweenRunner* outer = TweenRunner::SetCurrent(&local);
    survivor = MakeTween(target, 1.0f, 1.0);
    // The callback holds a handle to its own tween; going away must still free both.
    survivor.OnComplete([&completed, self = survivor] { completed = self.IsComplete(); });
    local.Step(kFrame);
    // Restored before the local runner is destroyed at the closing brace, so the current runner
    // never points at a dead object.
    TweenRunner::SetCurrent(outer);
  }
  EXPECT_FALSE(survivor.IsPlaying());
  EXPECT_FALSE(completed);
}

// With no children there is nothing to wait for, so a single step both completes the sequence and
// fires its callback.
TEST_F(TweenRunnerTest, EmptySequenceCompletesOnItsFirstStep) {
  bool completed = false;
  Sequence sequence = Sequence::Create();
  sequence.OnComplete([&] { completed = true; });
  runner_.Step(kFrame);
  EXPECT_TRUE(completed);
  EXPECT_FALSE(sequence.IsPlaying());
}

}  // namespace
}  // namespace engine
