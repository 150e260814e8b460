// Frame order and the component lifecycle: Awake, OnEnable, Start once before the first
// Update while active, Update in creation order, OnDisable, OnDestroy.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EventLog.h"
#include "platform/core/ComponentOf.h"
#include "platform/core/Routine.h"
#include "platform/core/World.h"

using ::testing::ElementsAre;
using namespace engine;

namespace {

// Writes lifecycle callbacks as text and compares them with the exact sequence each frame should
// give. Recorder puts its own name before each callback, so several components can share one log.
// PhaseProbe adds a line from a routine and creates and destroys a Recorder from its Start. The
// tests change activity, parent or enabled state around calls to world.Step, and whether an entry
// appears before or after the Step is part of what they check.
class Recorder : public ComponentOf<Recorder> {
 public:
  Recorder(EventLog* log, std::string name) : log_(log), name_(std::move(name)) {}
  void Awake() override { log_->Add(name_ + ".Awake"); }
  void OnEnable() override { log_->Add(name_ + ".OnEnable"); }
  void Start() override { log_->Add(name_ + ".Start"); }
  void Update() override { log_->Add(name_ + ".Update"); }
  void OnDisable() override { log_->Add(name_ + ".OnDisable"); }
  void OnDestroy() override { log_->Add(name_ + ".OnDestroy"); }
  unsigned HandledPointerEvents() const override { return PointerEvents::Down; }
  void OnPointerDown(const PointerEvent&) override { log_->Add(name_ + ".Down"); }

 private:
  EventLog* log_;
  std::string name_;
};

// Records one frame's phases through a routine, a system and the render hook.
class PhaseProbe : public ComponentOf<PhaseProbe> {
 public:
  explicit PhaseProbe(EventLog* log) : log_(log) {}
  void Start() override {
    StartRoutine(Loop());
    // AddComponent runs Awake and OnEnable at once, but Destroy waits for the end of the frame.
    // "doomed" therefore logs its creation here and its end later, with no Start or Update
    // between.
    Destroy(Object()->CreateChild("Doomed")->AddComponent<Recorder>(log_, "doomed"));
  }

 private:
  Task Loop() {
    for (;;) {
      // The wait comes before the entry, so starting the routine in frame 1 logs nothing and
      // "routine" first appears in frame 2.
      co_await NextFrame{};
      log_->Add("routine");
    }
  }
  EventLog* log_;
};

TEST(FrameTest, OneFrameRunsItsStepsInOrder) {
  EventLog log;
  World world;
  auto root = world.CreateObject("Root");
  // Gives the press at the canvas centre an area to land on.
  root->SetSize({100, 100});
  root->AddComponent<Recorder>(&log, "a");
  root->AddComponent<PhaseProbe>(&log);
  world.AddSystem([&] { log.Add("system"); });
  world.SetRenderHook([&](World& w) { log.Add("render@" + std::to_string(w.GetClock().FrameCount())); });
  // Drops the Awake and OnEnable that AddComponent has already logged.
  log.Take();

  world.GetInput().PushPointerDown(0, {540, 960});
  world.Step();
  // Frame 1: Start runs before Update; the routine's first wait is the next frame; the
  // component destroyed during Start goes at the end of the frame, before rendering.
  EXPECT_THAT(log.Take(), ElementsAre("a.Down", "a.Start", "doomed.Awake", "doomed.OnEnable", "a.Update", "system",
                                      "doomed.OnDisable", "doomed.OnDestroy", "render@1"));
  world.Step();
  // With Start done, the second frame shows where routines run: after the updates and before the
  // systems.
  EXPECT_THAT(log.Take(), ElementsAre("a.Update", "routine", "system", "render@2"));
}

TEST(LifecycleTest, StartRunsOnceBeforeTheFirstUpdateAndOnlyWhileActive) {
  EventLog log;
  World world;
  auto object = world.CreateObject("Object");
  object->SetActive(false);
  object->AddComponent<Recorder>(&log, "c");
  EXPECT_TRUE(log.Take().empty()) << "nothing runs on an inactive object";
  world.StepFrames(2);
  EXPECT_TRUE(log.Take().empty());

  object->SetActive(true);
  // Both come from SetActive itself, before any Step; Start waits for the next frame.
  EXPECT_THAT(log.Take(), ElementsAre("c.Awake", "c.OnEnable"));
  world.Step();
  EXPECT_THAT(log.Take(), ElementsAre("c.Start", "c.Update"));
  object->SetActive(false);
  world.Step();
  object->SetActive(true);
  world.Step();
  // Awake and Start do not come again on the second activation, and the frame spent inactive adds
  // no entry.
  EXPECT_THAT(log.Take(), ElementsAre("c.OnDisable", "c.OnEnable", "c.Update"));
}

TEST(LifecycleTest, UpdatesFollowCreationOrderNotTreeOrder) {
  EventLog log;
  World world;
  auto first = world.CreateObject("First");
  auto second = world.CreateObject("Second");
  // "Second" gets its component first, so tree order and creation order disagree and the log can
  // tell them apart.
  second->AddComponent<Recorder>(&log, "early");
  first->AddComponent<Recorder>(&log, "late");
  world.Step();
  log.Take();
  world.Step();
  EXPECT_THAT(log.Take(), ElementsAre("early.Update", "late.Update"));
}

TEST(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
  EventLog log;
  World world;
  class Spawner : public ComponentOf<Spawner> {
   public:
    explicit Spawner(EventLog* log) : log_(log) {}
    void Update() override {
      // The flag keeps this to one spawn; without it each frame would add another Recorder and its
      // entries.
      if (!spawned_) Object()->AddComponent<Recorder>(log_, "spawned");
      spawned_ = true;
    }
    EventLog* log_;
    bool spawned_ = false;
  };
  world.CreateObject("Host")->AddComponent<Spawner>(&log);
  world.Step();
  EXPECT_THAT(log.Take(), ElementsAre("spawned.Awake", "spawned.OnEnable"));
  world.Step();
  EXPECT_THAT(log.Take(), ElementsAre("spawned.Start", "spawned.Update"));
}

TEST(LifecycleTest, DisabledComponentSkipsUpdateButKeepsItsObject) {
  EventLog log;
  World world;
  auto c = world.CreateObject("Host")->AddComponent<Recorder>(&log, "c");
  world.Step();
  log.Take();
  c->SetEnabled(false);
  world.Step();
  c->SetEnabled(true);
  world.Step();
  // The middle frame leaves no Update, and enabling again does not repeat Start.
  EXPECT_THAT(log.Take(), ElementsAre("c.OnDisable", "c.OnEnable", "c.Update"));
}

TEST(LifecycleTest, ReparentingAcrossActiveAndInactiveParentsUpdatesLiveness) {
  EventLog log;
  World world;
  auto hiddenParent = world.CreateObject("Hidden");
  hiddenParent->SetActive(false);
  auto shownParent = world.CreateObject("Shown");
  auto object = world.CreateObject("Object", hiddenParent);
  object->AddComponent<Recorder>(&log, "c");
  EXPECT_TRUE(log.Take().empty());

  object->SetParent(shownParent);
  EXPECT_THAT(log.Take(), ElementsAre("c.Awake", "c.OnEnable"));
  world.Step();
  object->SetParent(hiddenParent, false);
  world.Step();
  // Start and Update belong to the frame under "Shown". Moving back under "Hidden" adds only
  // OnDisable, and the last Step adds nothing.
  EXPECT_THAT(log.Take(), ElementsAre("c.Start", "c.Update", "c.OnDisable"));
  EXPECT_FALSE(object->ActiveInHierarchy());
  // The object's own flag is untouched; only the inactive parent keeps it out of the running.
  EXPECT_TRUE(object->ActiveSelf());
}

TEST(LifecycleTest, TearingDownTheWorldDestroysEveryAwokenComponent) {
  EventLog log;
  {
    // The inner block ends the World while the log lives on, so the teardown entries can be read
    // afterwards.
    World world;
    world.CreateObject("Live")->AddComponent<Recorder>(&log, "live");
    auto hidden = world.CreateObject("Hidden");
    hidden->SetActive(false);
    hidden->AddComponent<Recorder>(&log, "never");
    log.Take();
  }
  // "never" sat on an inactive object and had no Awake, so it gets no OnDestroy either.
  EXPECT_THAT(log.Take(), ElementsAre("live.OnDisable", "live.OnDestroy"));
}

}  // namespace
