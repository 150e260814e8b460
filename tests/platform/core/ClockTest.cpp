// Clocks and the per-world services: the simulated clock is exact frame by frame, the real
// one only moves forward, and the static readings follow the current world.

#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/SimulatedClock.h"
#include "platform/core/SystemClock.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

using namespace engine;

namespace {

// Creating a World makes it the one that the static Time readings refer to, so no clock is passed
// around.
TEST(ClockTest, SimulatedClockIsExactlyOneSixtiethPerFrame) {
  World world;
  EXPECT_EQ(Time::FrameCount(), 0);
  EXPECT_EQ(Time::SinceStart(), 0.0);
  EXPECT_EQ(Time::DeltaTime(), 0.0f);
  world.Step();
  EXPECT_EQ(Time::FrameCount(), 1);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 60);
  world.StepFrames(3599);
  // 1 + 3599 frames are 3600, and 3600 / 60 is exactly 60. Plain equality is deliberate: adding up
  // rounded sixtieths would drift away from it.
  EXPECT_EQ(Time::SinceStart(), 60.0);
  EXPECT_EQ(Time::RealtimeSinceStartup(), 60.0);
  world.StepFrames(3600 * 59);
  EXPECT_EQ(Time::SinceStart(), 3600.0) << "no drift after an hour of frames";
}

TEST(ClockTest, SystemClockMovesForwardAndCountsFrames) {
  SystemClock clock;
  EXPECT_EQ(clock.FrameCount(), 0);
  clock.Tick();
  // The first Tick only sets the starting point, so time and delta are both still zero after it.
  EXPECT_EQ(clock.Time(), 0.0) << "time counts from the first frame";
  EXPECT_EQ(clock.UnscaledDeltaTime(), 0.0f);
  double previous = clock.Time();
  for (int i = 0; i < 100; ++i) {
    clock.Tick();
    // Not strictly greater, since two ticks may read the same instant.
    EXPECT_GE(clock.Time(), previous);
    EXPECT_GE(clock.UnscaledDeltaTime(), 0.0f);
    previous = clock.Time();
  }
  EXPECT_EQ(clock.FrameCount(), 101);
  EXPECT_GE(clock.RealtimeSinceStartup(), clock.Time());
}

TEST(ClockTest, StaticReadingsAndApplicationFollowTheCurrentWorld) {
  World outer;
  outer.StepFrames(5);
  // Set on the outer world only. The inner world must not inherit it, and it must still be there
  // afterwards.
  Application::Current().SetTargetFrameRate(30);
  {
    World inner;
    EXPECT_EQ(&World::Current(), &inner);
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Application::Current().TargetFrameRate(), 60) << "each world starts with the defaults";
    EXPECT_FALSE(Application::Current().RunInBackground());
    EXPECT_EQ(Application::Current().Platform(), "Headless");
  }
  // The end of the inner world makes the outer one current again, with its frame count and
  // settings untouched.
  EXPECT_EQ(&World::Current(), &outer);
  EXPECT_EQ(Time::FrameCount(), 5);
  EXPECT_EQ(Application::Current().TargetFrameRate(), 30);
  Application::Current().Quit();
  EXPECT_TRUE(outer.GetApplication().QuitRequested());
}

TEST(WorldServiceTest, SystemsRunEachFrameUntilRemovedAndServicesAreMadeOnce) {
  World world;
  struct Counter {
    int value = 0;
  };
  int runs = 0;
  int id = 0;
  // The lambda captures id by reference and reads it only on its third run, long after AddSystem
  // has returned and the assignment is done.
  id = world.AddSystem([&] {
    if (++runs == 3) world.RemoveSystem(id);  // removing itself mid-run is fine
  });
  world.StepFrames(5);
  EXPECT_EQ(runs, 3);
  world.Service<Counter>().value = 4;
  // A second instance would read 0, so this proves that both calls reach the same object.
  EXPECT_EQ(world.Service<Counter>().value, 4);
}

}  // namespace
