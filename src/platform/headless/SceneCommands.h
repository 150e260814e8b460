#pragma once
// The driver commands that act on the scene: frames and advance move the clock; down, move, up,
// tap, drag and back play input; set changes a toggle (or slider) as a player would; objects
// lists the active named objects where they appear; screenshot renders offscreen through a hook.
// Also adds the "time" and "frame" state fields.

#include "platform/headless/Driver.h"
#include "platform/headless/FrameStepper.h"

#include <functional>
#include <string>

namespace engine::headless {

class SceneCommands {
 public:
  // Renders the current frame to a PNG file; returns an empty string or the reason it failed.
  using Screenshot = std::function<std::string(const std::string& file)>;

  // Adds the commands for world to driver; without a screenshot hook `screenshot` answers an error.
  static void Register(Driver& driver, World& world, Screenshot screenshot);
};

}  // namespace engine::headless
