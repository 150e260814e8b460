#pragma once
// When the page's audio device sleeps. A running audio context keeps the browser's audio
// rendering awake, and the page's OpenAL a timer of its own, even while nothing sounds; so after
// a few seconds in which nothing played the device is put to sleep, and it wakes before the next
// sound: at the touch or key that may ask for one, or when a sound is asked for.

namespace engine::web {

class AudioSleep {
 public:
  // After a frame at now (seconds): whether anything plays or waits to. True: sleep now.
  bool AfterFrame(double now, bool playing);
  // A sound asked for, a touch or a key at now. True: wake now.
  bool Wake(double now);
  bool Asleep() const { return asleep_; }

  // Seconds of silence before the device sleeps.
  static constexpr double kQuietSeconds = 3.0;

 private:
  bool asleep_ = false;
  double heard_ = -1.0;  // the last moment something played or woke it; < 0 before the first frame
};

}  // namespace engine::web
