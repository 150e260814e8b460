#pragma once
// Chooses what paces the page's frame loop. A page that asks for animation frames makes the
// browser composite every one of them, even when the game draws nothing new, which on a still
// screen costs far more than the game's own frame. So frames that draw nothing come from a timer
// at the same rate; once the screen has stayed still a while, from a slower timer whose ticks
// each run the frames the time passed asks for, so the game's time keeps its pace. The first
// frame that draws, and any touch, key, wheel, resize or change of visibility, goes back to the
// animation frame, where animation keeps in step with the display. A hidden page stays on the
// animation frame, which the browser stops, as it did before.

namespace engine::web {

class LoopPace {
 public:
  enum class Timing { Unchanged, AnimationFrame, Timer, IdleTimer };

  // After a callback of the loop that ran frames frames of the world: whether any of them drew,
  // and whether the page is hidden; gives the timing to switch to.
  Timing AfterFrame(bool drew, bool hidden, int frames = 1);
  // The player did something, or the page changed: the next frame comes with the next
  // animation frame. Gives the timing to switch to.
  Timing Wake();
  // The most frames one callback may run at framesPerSecond: one on the animation frame (a late
  // callback there means a busy page, which catching up would only make busier), on a timer
  // what its interval holds and one more for a tick that came late.
  int MostFramesPerCallback(int framesPerSecond) const;
  // Milliseconds between ticks of a timer timing.
  static int TimerInterval(Timing timing, int framesPerSecond);

  // Frames in a row that drew nothing before the loop leaves the animation frame.
  static constexpr int kQuietFrames = 3;
  // Frames in a row that drew nothing before the slower timer: a tenth of a second, so that most
  // of the half second between the menus' background steps idles.
  static constexpr int kIdleFrames = 6;
  // Ticks a second of the slower timer.
  static constexpr int kIdleRate = 10;

 private:
  Timing current_ = Timing::AnimationFrame;
  int quiet_ = 0;
};

}  // namespace engine::web
