// Destruction: at the end of the frame or after a delay (frame-exact), idempotent, whole
// subtrees at once, and every Ref to what went reads as null afterwards.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EventLog.h"
#include "platform/core/ComponentOf.h"
#include "platform/core/World.h"

using ::testing::ElementsAre;
using namespace engine;

namespace {

// Writes its calls to a log it does not own. The tests declare the EventLog before the World, so
// the log is destroyed last and the pointer stays valid for every component.
class Noted : public ComponentOf<Noted> {
 public:
  Noted(EventLog* log, std::string name) : log_(log), name_(std::move(name)) {}
  void Update() override { log_->Add(name_ + ".Update"); }
  void OnDestroy() override { log_->Add(name_ + ".OnDestroy"); }

 private:
  EventLog* log_;
  std::string name_;
};

TEST(DestroyTest, ObjectGoesAtTheEndOfTheFrameWithItsSubtree) {
  EventLog log;
  World world;
  auto parent = world.CreateObject("Parent");
  auto child = parent->CreateChild("Child");
  auto component = child->AddComponent<Noted>(&log, "child");
  world.Step();
  // Drops the entries of the first frame, so the later check sees only the frame in which the
  // object goes.
  log.Take();

  // Only marks the object. The Ref stays usable until the next Step finishes.
  world.Destroy(parent);
  EXPECT_TRUE(parent) << "still there until the frame ends";
  EXPECT_TRUE(parent->IsDestroyPending());
  world.Step();
  // A marked object still gets its Update in that last frame, and OnDestroy follows it.
  EXPECT_THAT(log.Take(), ElementsAre("child.Update", "child.OnDestroy"));
  EXPECT_FALSE(parent);
  EXPECT_FALSE(child);
  EXPECT_FALSE(component);
  EXPECT_TRUE(component.IsDestroyed());
  EXPECT_TRUE(parent == nullptr);
  EXPECT_EQ(world.RootCount(), 0);
}

TEST(DestroyTest, DelayedDestroyIsFrameExactAndAskingAgainOnlyBringsItForward) {
  struct Case {
    std::vector<float> delays;  // successive Destroy calls in frame 0
    int goneAfterFrame;
  };
  // At 60 frames per second 0.5 s is frame 30 and 0.25 s is frame 15. The earliest request wins in
  // either order, and a delay of 0 means the end of the next Step, frame 1.
  for (const Case& c : {Case{{0.5f}, 30}, Case{{0.5f, 0.5f}, 30}, Case{{1.0f, 0.25f}, 15},
                        Case{{0.25f, 1.0f}, 15}, Case{{0.5f, 0.0f}, 1}, Case{{0.0f, 0.5f}, 1}}) {
    World world;
    auto object = world.CreateObject("Timed");
    for (float delay : c.delays) world.Destroy(object, delay);
    // -1 means not gone yet. The loop gives up after 100 frames, so an object that never goes
    // fails the comparison instead of hanging the test.
    int gone = -1;
    for (int frame = 1; frame <= 100 && gone < 0; ++frame) {
      world.Step();
      if (!object) gone = frame;
    }
    EXPECT_EQ(gone, c.goneAfterFrame) << "first delay " << c.delays[0];
  }
}

TEST(DestroyTest, DestroyingAComponentLeavesItsObject) {
  EventLog log;
  World world;
  auto object = world.CreateObject("Host");
  auto first = object->AddComponent<Noted>(&log, "first");
  auto second = object->AddComponent<Noted>(&log, "second");
  world.Destroy(first);
  // The second request must not lead to a second OnDestroy, which the log below would show.
  world.Destroy(first);
  world.Step();
  EXPECT_THAT(log.Take(), ElementsAre("first.Update", "second.Update", "first.OnDestroy"));
  EXPECT_FALSE(first);
  EXPECT_TRUE(object);
  EXPECT_EQ(object->GetComponent<Noted>(), second);
  EXPECT_EQ(object->ComponentCount(), 1);
}

TEST(DestroyTest, OnDestroyMayDestroyMoreInTheSameFrame) {
  World world;
  class Chain : public ComponentOf<Chain> {
   public:
    explicit Chain(Ref<SceneObject> next) : next_(next) {}
    // Asks for another destruction while one is being carried out, so the world must pick up
    // requests that arrive during its own cleanup.
    void OnDestroy() override { Destroy(next_); }
    Ref<SceneObject> next_;
  };
  auto last = world.CreateObject("Last");
  auto first = world.CreateObject("First");
  first->AddComponent<Chain>(last);
  world.Destroy(first);
  // A single Step must take both objects. Leaving the second for the next frame would fail the
  // test.
  world.Step();
  EXPECT_FALSE(first);
  EXPECT_FALSE(last);
}

TEST(DestroyTest, DestroyingTwiceOrANullRefIsHarmless) {
  World world;
  auto object = world.CreateObject("Once");
  world.Destroy(object);
  world.Step();
  // By now the Ref reads as null, so this takes the same path as the empty Ref below.
  world.Destroy(object);
  world.Destroy(Ref<SceneObject>{});
  world.Step();
  EXPECT_EQ(world.RootCount(), 0);
}

TEST(RefTest, RefsCompareByTargetAcrossTypesAndNeverKeepTargetsAlive) {
  EventLog log;
  World world;
  auto object = world.CreateObject("Host");
  Ref<Noted> typed = object->AddComponent<Noted>(&log, "n");
  Ref<Component> base = typed;
  EXPECT_EQ(base, typed);
  EXPECT_EQ(base.As<Noted>(), typed);
  // The cast also reaches the class between Component and Noted, not just the exact type.
  EXPECT_FALSE(base.As<ComponentOf<Noted>>() == nullptr);
  Ref<SceneObject> other = world.CreateObject("Other");
  EXPECT_FALSE(other == object);
  EXPECT_TRUE(Ref<SceneObject>() == nullptr);

  world.Destroy(object);
  world.Destroy(other);
  world.Step();
  // These two were unequal while alive. Comparison looks at the living target, so a destroyed Ref
  // does not remember which object it meant.
  EXPECT_TRUE(other == object) << "destroyed Refs all read as null";
  EXPECT_TRUE(typed.Weak().expired()) << "nothing else held the component";
}

TEST(RefDeathTest, DereferencingADestroyedRefStopsWithALogLine) {
  // The block runs in a separate process that is expected to die, and the text is matched against
  // its error output. The world is built inside so that the test process itself is not affected.
  EXPECT_DEATH(
      {
        World world;
        auto object = world.CreateObject("Gone");
        world.Destroy(object);
        world.Step();
        object->SetActive(true);
      },
      "Ref used after its object was destroyed");
}

}  // namespace
