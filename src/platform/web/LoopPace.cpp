/*
 * Counts undrawn frames in a row and picks a timing from the count, answering Unchanged unless it
 * differs from the current one, so the caller resets the browser's loop only on a switch.
 */
#include "platform/web/LoopPace.h"

#include <algorithm>

namespace engine::web {

LoopPace::Timing LoopPace::AfterFrame(bool drew, bool hidden, int frames) {
  quiet_ = drew ? 0 : quiet_ + std::max(1, frames);
  Timing wanted = Timing::AnimationFrame;
  if (!hidden && quiet_ >= kIdleFrames) {
    wanted = Timing::IdleTimer;
  } else if (!hidden && quiet_ >= kQuietFrames) {
    wanted = Timing::Timer;
  }
  if (wanted == current_) return Timing::Unchanged;
  current_ = wanted;
  return wanted;
}

LoopPace::Timing LoopPace::Wake() {
  quiet_ = 0;
  if (current_ == Timing::AnimationFrame) return Timing::Unchanged;
  current_ = Timing::AnimationFrame;
  return Timing::AnimationFrame;
}

int LoopPace::MostFramesPerCallback(int framesPerSecond) const {
  if (current_ == Timing::AnimationFrame) return 1;
  const int interval = TimerInterval(current_, framesPerSecond);
  // Rounds up, then adds one: at 60 frames a second the idle timer's 100 ms allow 7 frames, the
  // plain timer's 16 ms allow 2.
  return (interval * std::max(1, framesPerSecond) + 999) / 1000 + 1;
}

int LoopPace::TimerInterval(Timing timing, int framesPerSecond) {
  const int rate = timing == Timing::IdleTimer ? std::min(kIdleRate, std::max(1, framesPerSecond))
                                               : std::max(1, framesPerSecond);
  return 1000 / rate;
}

}  // namespace engine::web
