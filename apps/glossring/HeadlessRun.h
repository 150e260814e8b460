#pragma once
// `glossring --headless`: the scene on the simulated clock with no window and no sound device.
// With --drive it answers driver commands on standard input; without, it runs a number of frames
// and can leave a screenshot of the last one.

#include "AppOptions.h"

namespace app {

class HeadlessRun {
 public:
  // Runs until quit or the end of input; returns the exit code.
  static int Run(const AppOptions& options);
};

}  // namespace app
