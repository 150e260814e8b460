#pragma once
// The main camera: maps the design canvas (pixels, origin top left, y down) to world
// units and back. One world unit is one design pixel, the canvas centre is the world origin
// and world y points up, so the canvas centre on screen is world (0, 0); depth passes through unchanged.

#include "platform/core/DesignCanvas.h"
#include "platform/core/Math.h"

namespace engine {

class Camera {
 public:
  static const Camera& Main();

  // Screen point (x, y, depth) to world point.
  Vector3 ScreenToWorld(const Vector3& screen) const {
    return {screen.x - DesignCanvas::Width() / 2, DesignCanvas::Height() / 2 - screen.y, screen.z};
  }
  // World point to screen point (x, y, depth).
  Vector3 WorldToScreen(const Vector3& world) const {
    return {world.x + DesignCanvas::Width() / 2, DesignCanvas::Height() / 2 - world.y, world.z};
  }
};

}  // namespace engine
