#include "platform/web/LoopPace.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::web::LoopPace;

char Letter(LoopPace::Timing timing) {
  switch (timing) {
    case LoopPace::Timing::Unchanged: return '.';
    case LoopPace::Timing::AnimationFrame: return 'A';
    case LoopPace::Timing::Timer: return 'T';
    case LoopPace::Timing::IdleTimer: return 'I';
  }
  return '?';
}

// The timings a run of callbacks switches to, one letter a callback: '.' unchanged, 'A' animation
// frame, 'T' timer, 'I' idle timer. Callbacks: 'd' ran a frame that drew, 'q' one that drew
// nothing, 'h' one that drew nothing on a hidden page, '6' six frames that drew nothing, 'w' a
// touch between frames.
std::string Switches(const std::string& callbacks) {
  LoopPace pace;
  std::string out;
  for (const char callback : callbacks) {
    if (callback == 'w') {
      out += Letter(pace.Wake());
    } else {
      out += Letter(pace.AfterFrame(callback == 'd', callback == 'h', callback == '6' ? 6 : 1));
    }
  }
  return out;
}

TEST(LoopPace, QuietFramesLeaveTheAnimationFrameAndTheFirstDrawnFrameReturnsToIt) {
  EXPECT_EQ(Switches("ddddd"), ".....") << "animation stays on the animation frame";
  EXPECT_EQ(Switches("qqqqq"), "..T..") << "a still screen moves to the timer once";
  EXPECT_EQ(Switches("qqqqdqq"), "..T.A..") << "a drawn frame comes back at once";
  EXPECT_EQ(Switches("qqdqqdqqq"), "........T") << "a frame drawn every third frame keeps it";
  EXPECT_EQ(Switches("qqqhhqqq"), "..TA.I..") << "a hidden page is left to the animation frame, which stops";
}

TEST(LoopPace, ATenthOfASecondOfQuietStepsDownToTheIdleTimerAndATouchOrADrawnFrameComesBack) {
  const std::string quiet(LoopPace::kIdleFrames, 'q');
  EXPECT_EQ(Switches(quiet), "..T" + std::string(LoopPace::kIdleFrames - 4, '.') + "I");
  EXPECT_EQ(Switches(quiet + "qqqd"), Switches(quiet) + "...A") << "the frame that draws";
  EXPECT_EQ(Switches(quiet + "wq"), Switches(quiet) + "A.") << "a touch, and the quiet counts again";
  EXPECT_EQ(Switches("qqqqw"), "..T.A") << "a touch leaves the timer as well";
  EXPECT_EQ(Switches("qw"), "..") << "on the animation frame already";
  EXPECT_EQ(Switches("qq6d"), "..IA") << "a tick's frames all count as quiet";
}

TEST(LoopPace, ACallbackCatchesUpOnlyOnATimer) {
  LoopPace pace;
  EXPECT_EQ(pace.MostFramesPerCallback(60), 1) << "a late animation frame is a busy page";
  for (int i = 0; i < LoopPace::kQuietFrames; ++i) pace.AfterFrame(false, false);
  EXPECT_EQ(pace.MostFramesPerCallback(60), 2) << "a 60 Hz timer: its frame, and one for a late tick";
  for (int i = LoopPace::kQuietFrames; i < LoopPace::kIdleFrames; ++i) pace.AfterFrame(false, false);
  EXPECT_EQ(LoopPace::TimerInterval(LoopPace::Timing::IdleTimer, 60), 100);
  EXPECT_EQ(pace.MostFramesPerCallback(60), 7) << "the six frames of a tenth of a second, and one more";
  pace.Wake();
  EXPECT_EQ(pace.MostFramesPerCallback(60), 1);
}

}  // namespace
