#pragma once
// `glossring` with a display: the scene in a resizable window at the target frame rate, real
// clock, mouse, touch and Escape as the back key, haptics for vibration. Closing the window ends
// the program cleanly.

#include "AppOptions.h"

namespace app {

class WindowRun {
 public:
  // Runs until the window closes or the game quits; returns the exit code.
  static int Run(const AppOptions& options);
};

}  // namespace app
