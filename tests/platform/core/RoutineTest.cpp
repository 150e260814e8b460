// Routines: run at once to the first wait, waits frame-exact on the simulated clock, awaiting
// other routines and child tasks, stopping through the handle, and dying with their owner.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "EventLog.h"
#include "platform/base/Log.h"
#include "platform/core/ComponentOf.h"
#include "platform/core/Routine.h"
#include "platform/core/World.h"

using ::testing::ElementsAre;
using namespace engine;

namespace {

class Host : public ComponentOf<Host> {};

// Frame count at which each mark was written.
struct Marks {
  std::vector<std::pair<std::string, std::int64_t>> at;
  // Asks for the current World instead of the fixture's, so marks written in a test's local World
  // carry that World's frame count.
  void Add(const std::string& what) { at.emplace_back(what, World::Current().GetClock().FrameCount()); }
};

class RoutineTest : public ::testing::Test {
 protected:
  World world;
  // This initialiser and the next each use the member above, so the declaration order matters.
  Ref<SceneObject> object = world.CreateObject("Host");
  Ref<Host> host = object->AddComponent<Host>();
  Marks marks;
};

Task WaitThenMark(Marks& marks, float seconds) {
  marks.Add("begin");
  co_await Seconds(seconds);
  marks.Add("end");
}

TEST_F(RoutineTest, StartRunsToTheFirstWaitInTheCallersFrame) {
  world.StepFrames(3);
  host->StartRoutine(WaitThenMark(marks, 1.0f));
  ASSERT_EQ(marks.at.size(), 1u);
  // The three frames stepped first make the expected number 3, which a default of zero could not
  // match.
  EXPECT_EQ(marks.at[0].second, 3);
}

TEST_F(RoutineTest, TimedWaitsEndOnTheFrameTheyName) {
  struct Case {
    float seconds;
    // At 60 frames a second 0.15 s is 9 frames. As a float 0.15 is slightly more than 0.15, so
    // simply rounding up would give 10; the cases with fractions guard against that extra frame.
    std::int64_t endFrame;  // started before frame 1
  };
  // 0 and negative last until the next frame; float durations land on their exact frame.
  for (const Case& c : {Case{0.0f, 1}, Case{-2.0f, 1}, Case{1.0f / 60, 1}, Case{0.1f, 6}, Case{0.5f, 30},
                        Case{0.15f, 9}, Case{1.0f, 60}, Case{60.0f, 3600}}) {
    // A fresh World for each case starts the count at frame 0.
    World local;
    Marks m;
    local.CreateObject("Host")->AddComponent<Host>()->StartRoutine(WaitThenMark(m, c.seconds));
    std::int64_t ended = -1;
    // The limit lies past the longest case, 3600 frames, so a wait that never ends leaves -1 and
    // fails instead of hanging.
    for (int frame = 1; frame <= 4000 && ended < 0; ++frame) {
      local.Step();
      if (m.at.size() == 2) ended = m.at[1].second;
    }
    EXPECT_EQ(ended, c.endFrame) << "Seconds(" << c.seconds << ")";
  }
}

TEST_F(RoutineTest, WaitStartedMidGameCountsFromItsOwnFrame) {
  world.StepFrames(10);
  host->StartRoutine(WaitThenMark(marks, 0.5f));
  world.StepFrames(40);
  // Started in frame 10, 0.5 s is 30 frames, so it ends in frame 40, ten frames before the
  // stepping stops.
  EXPECT_EQ(marks.at.back(), std::make_pair(std::string("end"), std::int64_t{40}));
}

Task Counter(int& count) {
  for (;;) {
    ++count;
    co_await NextFrame{};
  }
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
  int count = 0;
  host->StartRoutine(Counter(count));
  world.StepFrames(5);
  // One count from the start itself and one for each of the five frames.
  EXPECT_EQ(count, 6);
}

Task MarkThenWaitForFlag(Marks& marks, const bool& flag) {
  co_await NextFrame{};
  marks.Add("waiting");
  co_await Until([&flag] { return flag; });
  marks.Add("flag seen");
}

Task RaiseFlagAndEnd(bool& flag) {
  co_await NextFrame{};
  flag = true;
}

TEST_F(RoutineTest, ARoutineReleasedLaterInTheFrameItRanWaitsForTheNextFrame) {
  // Frame 1: the first routine runs and starts waiting; the second raises the flag and ends, so
  // the scheduler passes over the list again. The first must not run twice in one frame.
  bool flag = false;
  host->StartRoutine(MarkThenWaitForFlag(marks, flag));
  host->StartRoutine(RaiseFlagAndEnd(flag));
  world.StepFrames(2);
  using M = std::pair<std::string, std::int64_t>;
  EXPECT_THAT(marks.at, ElementsAre(M{"waiting", 1}, M{"flag seen", 2}));
}

Task Child(Marks& marks) {
  marks.Add("child begin");
  co_await Seconds(0.1f);
  marks.Add("child end");
}

Task Parent(Marks& marks) {
  co_await Child(marks);
  marks.Add("parent after child");
  co_await Child(marks);
  marks.Add("parent end");
}

TEST_F(RoutineTest, AwaitedTaskRunsAsAChildAndResumesItsParentWhenDone) {
  auto handle = host->StartRoutine(Parent(marks));
  world.StepFrames(12);
  using M = std::pair<std::string, std::int64_t>;
  // 0.1 s is 6 frames. In frame 6 the first child ends, the parent resumes and the second child
  // begins, so no frame is lost between them and the end falls on 6 + 6 = 12.
  EXPECT_THAT(marks.at, ElementsAre(M{"child begin", 0}, M{"child end", 6}, M{"parent after child", 6},
                                    M{"child begin", 6}, M{"child end", 12}, M{"parent end", 12}));
  EXPECT_FALSE(handle.IsRunning());
}

Task AwaitRoutine(Marks& marks, RoutineHandle other) {
  // The handle was passed by value, so the coroutine frame keeps its own copy across this wait.
  co_await other;
  marks.Add("other over");
}

TEST_F(RoutineTest, AwaitingARoutineEndsInTheFrameItEndsOrIsStopped) {
  // The waiter is started first, so it is polled before the routine it waits for ends.
  RoutineHandle waited;
  Marks unused;
  // A Task stands for one run, so each start calls this for a new one.
  auto slow = [&] { return WaitThenMark(unused, 0.25f); };
  waited = host->StartRoutine(slow());
  host->StartRoutine(AwaitRoutine(marks, waited));
  RoutineHandle first = host->StartRoutine(slow());
  host->StartRoutine(AwaitRoutine(marks, first));
  world.StepFrames(15);
  ASSERT_EQ(marks.at.size(), 2u);
  // 0.25 s is 15 frames, and both waiters resume in that same frame.
  EXPECT_EQ(marks.at[0].second, 15);
  EXPECT_EQ(marks.at[1].second, 15);

  Marks stopped;
  RoutineHandle forever = host->StartRoutine(WaitThenMark(unused, 100.0f));
  host->StartRoutine(AwaitRoutine(stopped, forever));
  world.StepFrames(2);
  forever.Stop();
  world.Step();
  ASSERT_EQ(stopped.at.size(), 1u);
  // Stop is called after frame 17, outside a Step, so the waiter notices in the next one, 18.
  EXPECT_EQ(stopped.at[0].second, 18);
}

TEST_F(RoutineTest, AwaitingAFinishedRoutineOrATruePredicateDoesNotWait) {
  RoutineHandle empty;
  host->StartRoutine(AwaitRoutine(marks, empty));
  // An empty handle counts as over, so the mark is written inside StartRoutine, before any Step.
  EXPECT_EQ(marks.at.size(), 1u);

  bool flag = false;
  // Captures of a coroutine lambda live in the lambda object, not in the coroutine frame. It is
  // kept in a named variable so that it outlives the routine's waits; a temporary would leave them
  // dangling.
  auto untilFlag = [&]() -> Task {
    co_await Until([&] { return flag; });
    marks.Add("flag");
  };
  host->StartRoutine(untilFlag());
  world.StepFrames(3);
  EXPECT_EQ(marks.at.size(), 1u);
  flag = true;
  world.Step();
  // Three frames pass with the flag down, and the one after it is raised is frame 4.
  EXPECT_EQ(marks.at.back(), std::make_pair(std::string("flag"), std::int64_t{4}));
}

struct Tracked {
  int* alive;
  explicit Tracked(int* counter) : alive(counter) { ++*alive; }
  // A copy would lower the counter without having raised it, so copying is ruled out.
  Tracked(const Tracked&) = delete;
  ~Tracked() { --*alive; }
};

Task HoldsLocal(int* alive, Marks& marks) {
  Tracked local(alive);
  co_await Seconds(10.0f);
  marks.Add("never");
}

Task NestedHoldsLocal(int* alive, Marks& marks) {
  Tracked outer(alive);
  co_await HoldsLocal(alive, marks);
  marks.Add("never");
}

TEST_F(RoutineTest, StopDestroysTheWholeFrameAtOnce) {
  int alive = 0;
  auto handle = host->StartRoutine(NestedHoldsLocal(&alive, marks));
  // The start ran through the outer task into the inner one, so both locals exist before any Step.
  EXPECT_EQ(alive, 2);
  EXPECT_TRUE(handle.IsRunning());
  handle.Stop();
  EXPECT_EQ(alive, 0) << "parent and child frames are gone before Stop returns";
  EXPECT_FALSE(handle.IsRunning());
  handle.Stop();  // again: harmless
  // The wait is 10 s, or 600 frames, so a routine that survived would have written its mark by
  // now.
  world.StepFrames(700);
  EXPECT_TRUE(marks.at.empty());
  EXPECT_TRUE(static_cast<bool>(handle)) << "the handle stays set until reset";
  handle.Reset();
  EXPECT_FALSE(static_cast<bool>(handle));
}

TEST_F(RoutineTest, OwnerDeactivationOrDestructionStopsItsRoutines) {
  struct Case {
    const char* name;
    std::function<void(World&, Ref<SceneObject>, Ref<Host>)> end;
  };
  const Case cases[] = {
      {"deactivate object", [](World&, Ref<SceneObject> o, Ref<Host>) { o->SetActive(false); }},
      {"deactivate parent", [](World&, Ref<SceneObject> o, Ref<Host>) { o->Parent()->SetActive(false); }},
      {"destroy object", [](World& w, Ref<SceneObject> o, Ref<Host>) { w.Destroy(o); }},
      {"destroy component", [](World& w, Ref<SceneObject>, Ref<Host> h) { w.Destroy(h); }},
  };
  for (const auto& c : cases) {
    World local;
    auto parent = local.CreateObject("Parent");
    auto owner = local.CreateObject("Owner", parent);
    auto component = owner->AddComponent<Host>();
    int alive = 0;
    Marks m;
    auto handle = component->StartRoutine(HoldsLocal(&alive, m));
    local.Step();
    c.end(local, owner, component);
    // A destroy takes effect at the end of a frame, so the checks come after one more Step, which
    // suits all four cases.
    local.Step();
    EXPECT_FALSE(handle.IsRunning()) << c.name;
    EXPECT_EQ(alive, 0) << c.name;
  }
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutinesRunning) {
  int count = 0;
  host->StartRoutine(Counter(count));
  host->SetEnabled(false);
  world.StepFrames(3);
  // One count at the start plus three frames: unlike deactivating the object, disabling the
  // component stops nothing.
  EXPECT_EQ(count, 4);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedWithALogLine) {
  LogCapture capture;
  object->SetActive(false);
  int count = 0;
  auto handle = host->StartRoutine(Counter(count));
  EXPECT_FALSE(handle.IsRunning());
  // Zero shows that the body was not entered at all, not even up to its first wait.
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(capture.Contains("Routine not started: Host is inactive"));
}

TEST_F(RoutineTest, RoutineStartedFromOnDestroyIsRefused) {
  class LastWords : public ComponentOf<LastWords> {
   public:
    explicit LastWords(int* count) : count_(count) {}
    // Tried from OnDisable as well, since it also runs during destruction; count stays 0 only if
    // both starts are refused before the body runs.
    void OnDisable() override { handles.push_back(StartRoutine(Counter(*count_))); }
    void OnDestroy() override { handles.push_back(StartRoutine(Counter(*count_))); }
    std::vector<RoutineHandle> handles;
    int* count_;
  };
  LogCapture capture;
  int count = 0;
  object->AddComponent<LastWords>(&count);
  world.Destroy(object);
  world.StepFrames(3);
  EXPECT_EQ(count, 0) << "a routine there would outlive its owner";
  EXPECT_TRUE(capture.Contains("Routine not started: Host is being destroyed"));
}

// A routine that stops itself, or deactivates its own owner, runs on to its next wait and
// is destroyed there; nothing resumes a destroyed frame (the sanitizer run checks that).
Task StopsItself(RoutineHandle* self, Marks& marks, int* alive) {
  Tracked local(alive);
  // The caller's handle is assigned only once StartRoutine returns, which is at this first wait.
  // Calling Stop through the pointer any earlier would reach a handle that is still empty.
  co_await NextFrame{};
  self->Stop();
  marks.Add("after stop");
  co_await NextFrame{};
  marks.Add("never");
}

TEST_F(RoutineTest, RoutineStoppingItselfEndsAtItsNextWait) {
  int alive = 0;
  RoutineHandle handle;
  handle = host->StartRoutine(StopsItself(&handle, marks, &alive));
  world.Step();
  EXPECT_FALSE(handle.IsRunning());
  // Already zero after the same Step: the second wait is where the frame, and its Tracked, is
  // destroyed.
  EXPECT_EQ(alive, 0);
  world.StepFrames(3);
  ASSERT_EQ(marks.at.size(), 1u);
  EXPECT_EQ(marks.at[0].first, "after stop");
}

TEST_F(RoutineTest, RoutineDeactivatingItsOwnObjectEndsAtItsNextWait) {
  auto deactivate = [&]() -> Task {
    co_await NextFrame{};
    object->SetActive(false);
    marks.Add("still running");
    co_await Seconds(1.0f);
    marks.Add("never");
  };
  auto handle = host->StartRoutine(deactivate());
  // Frame 1 plus 60 for the one-second wait is 61, so 80 frames would bring out the "never" mark.
  world.StepFrames(80);
  EXPECT_FALSE(handle.IsRunning());
  ASSERT_EQ(marks.at.size(), 1u);
}

TEST_F(RoutineTest, StopAllRoutinesStopsOnlyThatComponentsRoutines) {
  auto other = object->AddComponent<Host>();
  int mine = 0;
  int theirs = 0;
  host->StartRoutine(Counter(mine));
  other->StartRoutine(Counter(theirs));
  host->StopAllRoutines();
  world.StepFrames(2);
  // Only the count made by the start itself; the other component's routine gets 1 + 2 = 3.
  EXPECT_EQ(mine, 1);
  EXPECT_EQ(theirs, 3);
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineWithALogLine) {
  LogCapture capture;
  auto throws = []() -> Task {
    // Waiting first makes the throw happen inside world.Step, which must catch it and return
    // normally.
    co_await NextFrame{};
    throw std::runtime_error("boom");
  };
  auto handle = host->StartRoutine(throws());
  world.Step();
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(capture.Contains("boom"));
}

}  // namespace
