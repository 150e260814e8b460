/*
 * Checks that RunWorldUntil steps the world frame by frame until its condition holds or its limit
 * is reached.
 */
#include "tools/common/SimulatedRun.h"

#include <gtest/gtest.h>

namespace tools {
namespace {

TEST(SimulatedRunTest, StepsExactlyUntilDoneOrTheLimit) {
  engine::World world;
  int afterFrames = 0;
  EXPECT_TRUE(RunWorldUntil(world, [&] { return world.GetClock().FrameCount() == 5; }, [&] { ++afterFrames; }));
  EXPECT_EQ(world.GetClock().FrameCount(), 5);
  EXPECT_EQ(afterFrames, 5);
  EXPECT_DOUBLE_EQ(world.GetClock().Time(), 5.0 / 60.0);

  // A condition that already holds costs no frame.
  EXPECT_TRUE(RunWorldUntil(world, [] { return true; }));
  EXPECT_EQ(world.GetClock().FrameCount(), 5);
  // The limit counts the frames of this call, not the clock's total: 5 + 3 = 8.
  EXPECT_FALSE(RunWorldUntil(world, [] { return false; }, {}, SimulatedRunLimits{3}));
  EXPECT_EQ(world.GetClock().FrameCount(), 8);
}

}  // namespace
}  // namespace tools
