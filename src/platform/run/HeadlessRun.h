#pragma once
// A headless run: the scene on the simulated clock with no window and no sound device. Driven,
// it answers driver commands on standard input; otherwise it runs a number of frames and can
// leave a screenshot of the last one.

#include "platform/run/RunSettings.h"

namespace engine::run {

class HeadlessRun {
 public:
  // Runs until quit or the end of input; returns the exit code.
  static int Run(const RunSettings& settings);
};

}  // namespace engine::run
