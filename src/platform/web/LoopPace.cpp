#include "platform/web/LoopPace.h"

namespace engine::web {

LoopPace::Timing LoopPace::AfterFrame(bool drew, bool hidden) {
  quiet_ = drew ? 0 : quiet_ + 1;
  const bool wantTimer = !hidden && quiet_ >= kQuietFrames;
  if (wantTimer == onTimer_) return Timing::Unchanged;
  onTimer_ = wantTimer;
  return wantTimer ? Timing::Timer : Timing::AnimationFrame;
}

}  // namespace engine::web
