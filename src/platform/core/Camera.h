#pragma once
// The main camera: maps the 1080x1920 design canvas (pixels, origin top left, y down) to world
// units and back. One world unit is one design pixel, the canvas centre is the world origin
// and world y points up, so screen (540, 960) is world (0, 0); depth passes through unchanged.

#include "platform/core/Math.h"

namespace engine {

class Camera {
 public:
  static constexpr float kDesignWidth = 1080.0f;
  static constexpr float kDesignHeight = 1920.0f;

  static const Camera& Main();

  // Screen point (x, y, depth) to world point.
  Vector3 ScreenToWorld(const Vector3& screen) const {
    return {screen.x - kDesignWidth / 2, kDesignHeight / 2 - screen.y, screen.z};
  }
  // World point to screen point (x, y, depth).
  Vector3 WorldToScreen(const Vector3& world) const {
    return {world.x + kDesignWidth / 2, kDesignHeight / 2 - world.y, world.z};
  }
};

}  // namespace engine
