#pragma once
// Paces a fixed-rate frame loop on an animation-frame callback that may come faster (a 120 Hz
// screen) or late (a busy or hidden page), or on a slower timer: a frame is due once its time has
// come, a callback runs the frames due up to the most it is allowed, and after a stall the loop
// starts afresh instead of racing to catch up.

namespace engine::web {

class FrameDue {
 public:
  // True when a frame should run at now (seconds, any steady clock); then counts it.
  bool Take(double now, int framesPerSecond) { return TakeUpTo(now, framesPerSecond, 1) > 0; }
  // How many frames should run at now, at most most; counts them.
  int TakeUpTo(double now, int framesPerSecond, int most);

 private:
  double next_ = -1.0;
};

}  // namespace engine::web
