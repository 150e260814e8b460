/*
 * Drives the loop clock from a fake time source, checking that frames run in one batch are spread
 * over the time they cover.
 */
#include "platform/web/LoopClock.h"

#include <gtest/gtest.h>

namespace {

double fakeNow = 0.0;
double FakeNow() { return fakeNow; }

TEST(LoopClock, FramesRunTogetherTakeTheTimesTheyWereDueAndSingleFramesTheRealTime) {
  fakeNow = 100.0;
  engine::web::LoopClock clock(&FakeNow);
  clock.Tick();
  EXPECT_EQ(clock.Time(), 0.0);
  EXPECT_EQ(clock.UnscaledDeltaTime(), 0.0f);
  fakeNow = 100.02;
  clock.Tick();
  EXPECT_NEAR(clock.Time(), 0.02, 1e-9) << "a frame alone begins now, as the desktop's clock";
  // A tick a tenth of a second on runs six frames, the last at now.
  fakeNow = 100.12;
  for (int i = 0; i < 6; ++i) {
    // Set before each Tick: the first of the six begins at about 100.037, one sixtieth after the
    // last frame at 100.02, and the sixth at 100.12.
    clock.BeginNextAt(fakeNow - (5 - i) / 60.0);
    clock.Tick();
    EXPECT_GT(clock.UnscaledDeltaTime(), 0.0f) << "frame " << i;
  }
  EXPECT_NEAR(clock.Time(), 0.12, 1e-9);
  EXPECT_NEAR(clock.UnscaledDeltaTime(), 1.0 / 60, 1e-6);
  EXPECT_EQ(clock.FrameCount(), 8);
  clock.BeginNextAt(50.0);
  clock.Tick();
  EXPECT_NEAR(clock.Time(), 0.12, 1e-9) << "time never runs back";
  EXPECT_NEAR(clock.RealtimeSinceStartup(), 0.12, 1e-9);
}

}  // namespace
