/*
 * Times the silence and returns true only when the sleep state flips.
 */
#include "platform/web/AudioSleep.h"

namespace engine::web {

bool AudioSleep::AfterFrame(double now, bool playing) {
  // The first frame starts the quiet period.
  if (playing || heard_ < 0.0) heard_ = now;
  if (asleep_ || now - heard_ < kQuietSeconds) return false;
  asleep_ = true;
  return true;
}

bool AudioSleep::Wake(double now) {
  heard_ = now;
  if (!asleep_) return false;
  asleep_ = false;
  return true;
}

}  // namespace engine::web
