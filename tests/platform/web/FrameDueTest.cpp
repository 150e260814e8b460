/*
 * Checks how many 60 Hz frames are let through for callbacks arriving at other rates, early, late
 * or after a stall. Take answers for one frame at most, while TakeUpTo may hand out several for a
 * slow timer. Each helper feeds one FrameDue a list of times in order, since every answer depends
 * on the calls before it.
 */
#include "platform/web/FrameDue.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Animation frames at the given times (seconds); how many of them run a 60 Hz frame.
int FramesRun(const std::vector<double>& callbacks) {
  engine::web::FrameDue due;
  int run = 0;
  for (const double now : callbacks) run += due.Take(now, 60) ? 1 : 0;
  return run;
}

std::vector<double> Every(double step, int count, double start = 10.0) {
  std::vector<double> times;
  for (int i = 0; i < count; ++i) times.push_back(start + step * i);
  return times;
}

TEST(FrameDue, KeepsSixtyFramesASecondWhateverTheScreenRate) {
  EXPECT_EQ(FramesRun(Every(1.0 / 60, 600)), 600) << "a 60 Hz screen: every callback";
  EXPECT_EQ(FramesRun(Every(1.0 / 120, 1200)), 600) << "a 120 Hz screen: every other callback";
  EXPECT_NEAR(FramesRun(Every(1.0 / 90, 900)), 600, 1) << "90 Hz: two of three";
  EXPECT_EQ(FramesRun(Every(1.0 / 30, 300)), 300) << "a slow page runs a frame a callback, never two";
}

TEST(FrameDue, CallbacksAMillisecondEarlyStillTakeTheirFrame) {
  std::vector<double> jittered;
  // Gaps alternate between about 18.7 and 14.7 ms, so a strict wait of a full 16.7 ms would drop
  // frames.
  for (int i = 0; i < 600; ++i) jittered.push_back(10.0 + i / 60.0 + (i % 2 == 0 ? -0.001 : 0.001));
  EXPECT_EQ(FramesRun(jittered), 600);
}

TEST(FrameDue, AfterAStallTheLoopStartsAfreshInsteadOfRacing) {
  engine::web::FrameDue due;
  EXPECT_TRUE(due.Take(10.0, 60));
  EXPECT_TRUE(due.Take(12.0, 60)) << "back from a hidden tab";
  // Two seconds away would be 120 frames owed; half a frame later none of them is paid out.
  EXPECT_FALSE(due.Take(12.0 + 0.5 / 60, 60)) << "no burst of frames to catch up";
  EXPECT_TRUE(due.Take(12.0 + 1.0 / 60, 60));
}

// Ticks at the given times with at most most frames each; the frames each ran.
std::vector<int> FramesEach(const std::vector<double>& ticks, int most) {
  engine::web::FrameDue due;
  std::vector<int> run;
  for (const double now : ticks) run.push_back(due.TakeUpTo(now, 60, most));
  return run;
}

TEST(FrameDue, ASlowTimerTickRunsTheFramesItsTimeHeldUpToItsMost) {
  EXPECT_EQ(FramesEach({10.0, 10.1, 10.2, 10.3}, 7), (std::vector<int>{1, 6, 6, 6})) << "10 Hz: six a tick";
  EXPECT_EQ(FramesEach({10.0, 10.1 - 0.001, 10.2}, 7), (std::vector<int>{1, 6, 6})) << "a tick a little early";
  // At 10.15 nine frames are due and seven run; the two left over join the three of the next 0.05
  // seconds, making five.
  EXPECT_EQ(FramesEach({10.0, 10.15, 10.2}, 7), (std::vector<int>{1, 7, 5})) << "a late tick: the rest follows";
  EXPECT_EQ(FramesEach({10.0, 12.0, 12.1}, 7), (std::vector<int>{1, 1, 6})) << "a stall starts afresh";
  int total = 0;
  for (const int frames : FramesEach(Every(0.1, 101), 7)) total += frames;
  // One frame for the first tick and six for each of the 100 after it make 601.
  EXPECT_NEAR(total, 601, 1) << "ten seconds of ticks keep sixty frames a second";
}

}  // namespace
