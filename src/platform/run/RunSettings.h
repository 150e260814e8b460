#pragma once
// What a program asks of a run loop: window or headless, the driver, a frame budget, a last-frame
// screenshot, and how to build its scene. The program's own command line fills it.

#include <functional>
#include <string>

#include "platform/core/World.h"
#include "platform/headless/Driver.h"

namespace engine::run {

struct RunSettings {
  std::string programName;         // prefixes every message the loop prints ("name: ...")
  std::string windowTitle;
  std::string spriteFolder;        // sprite images the renderer draws from
  bool drive = false;              // headless: answer driver commands on standard input
  int windowWidth = 540;
  int windowHeight = 960;
  std::string renderer = "auto";   // the window's renderer: "auto", "gpu" or "software"
  long long quitAfterFrames = -1;  // >= 0: end after this many frames (smoke runs, timing)
  std::string screenshot;          // headless without the driver: write the last frame here
  // Builds the scene into the world; returns what the scene adds to the driver (may be empty).
  std::function<std::function<void(headless::Driver&)>(World&)> buildScene;
};

}  // namespace engine::run
