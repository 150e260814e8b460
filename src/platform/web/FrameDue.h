#pragma once
// Paces a fixed-rate frame loop on an animation-frame callback that may come faster (a 120 Hz
// screen) or late (a busy or hidden page): a frame is due once its time has come, and after a
// stall the loop starts afresh instead of racing to catch up.

namespace engine::web {

class FrameDue {
 public:
  // True when a frame should run at now (seconds, any steady clock); then counts it.
  bool Take(double now, int framesPerSecond);

 private:
  double next_ = -1.0;
};

}  // namespace engine::web
