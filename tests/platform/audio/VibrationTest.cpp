/*
 * Checks that only positive vibration lengths are recorded and passed to the hook, and that
 * recording works without one.
 */
#include "platform/audio/Vibration.h"

#include <gtest/gtest.h>

TEST(Vibration, RecordsPositiveLengthsAndDrivesTheHook) {
  engine::Vibration::ClearCalls();
  std::vector<std::int64_t> driven;
  // The hook refers to the local vector, so it has to be replaced before the test ends.
  engine::Vibration::SetHook([&](std::int64_t ms) { driven.push_back(ms); });
  for (std::int64_t ms : {10, 0, -5, 50}) engine::Vibration::Vibrate(ms);
  EXPECT_EQ(engine::Vibration::Calls(), (std::vector<std::int64_t>{10, 50}));
  EXPECT_EQ(driven, (std::vector<std::int64_t>{10, 50}));

  engine::Vibration::SetHook({});
  engine::Vibration::Vibrate(20);  // no haptics: still recorded
  EXPECT_EQ(engine::Vibration::Calls().back(), 20);
  engine::Vibration::ClearCalls();
  EXPECT_TRUE(engine::Vibration::Calls().empty());
}
