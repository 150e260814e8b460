#pragma once
// Chooses what paces the page's frame loop. A page that asks for animation frames makes the
// browser composite every one of them, even when the game draws nothing new, which on a still
// screen costs far more than the game's own frame. So frames that draw nothing come from a timer
// at the same rate, and the first frame that draws goes back to the animation frame, where
// animation keeps in step with the display. A hidden page stays on the animation frame, which
// the browser stops, as it did before.

namespace engine::web {

class LoopPace {
 public:
  enum class Timing { Unchanged, AnimationFrame, Timer };

  // After a frame of the world: whether it drew, and whether the page is hidden; gives the
  // timing to switch to.
  Timing AfterFrame(bool drew, bool hidden);

  // Frames in a row that drew nothing before the loop leaves the animation frame.
  static constexpr int kQuietFrames = 3;

 private:
  bool onTimer_ = false;
  int quiet_ = 0;
};

}  // namespace engine::web
