#pragma once
// A window run: the scene in a resizable window at the target frame rate, real clock, mouse,
// touch and Escape as the back key, haptics for vibration, real sound. Closing the window ends the
// program cleanly.

#include "platform/run/RunSettings.h"

namespace engine::run {

class WindowRun {
 public:
  // Runs until the window closes or the scene quits; returns the exit code.
  static int Run(const RunSettings& settings);
};

}  // namespace engine::run
