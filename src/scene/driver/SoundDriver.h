#pragma once
// The driver's `sounds` command: the sound manager's calls since the last `sounds`, in order,
// each {"op","sound","volume","pitch","loop","vibrate","vibrated"} ("vibrate" the milliseconds
// asked for, "vibrated" whether the device was asked to vibrate). A stop has no volume, pitch or
// loop (null there). Recording starts when the command is registered.

#include "platform/headless/Driver.h"

namespace scene {

class SoundDriver {
 public:
  static void Register(engine::headless::Driver& driver);
};

}  // namespace scene
