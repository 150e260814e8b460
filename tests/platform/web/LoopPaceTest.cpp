#include "platform/web/LoopPace.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::web::LoopPace;

// The timings a run of frames switches to, one letter a frame: '.' unchanged, 'A' animation
// frame, 'T' timer. Frames: 'd' drew, 'q' drew nothing, 'h' drew nothing on a hidden page.
std::string Switches(const std::string& frames) {
  LoopPace pace;
  std::string out;
  for (const char frame : frames) {
    switch (pace.AfterFrame(frame == 'd', frame == 'h')) {
      case LoopPace::Timing::Unchanged: out += '.'; break;
      case LoopPace::Timing::AnimationFrame: out += 'A'; break;
      case LoopPace::Timing::Timer: out += 'T'; break;
    }
  }
  return out;
}

TEST(LoopPace, QuietFramesLeaveTheAnimationFrameAndTheFirstDrawnFrameReturnsToIt) {
  EXPECT_EQ(Switches("ddddd"), ".....") << "animation stays on the animation frame";
  EXPECT_EQ(Switches("qqqqqq"), "..T...") << "a still screen moves to the timer once";
  EXPECT_EQ(Switches("qqqqdqq"), "..T.A..") << "a drawn frame comes back at once";
  EXPECT_EQ(Switches("qqdqqdqqq"), "........T") << "a frame drawn every third frame keeps it";
  EXPECT_EQ(Switches("qqqhhqqq"), "..TA.T..") << "a hidden page is left to the animation frame, which stops";
}

}  // namespace
