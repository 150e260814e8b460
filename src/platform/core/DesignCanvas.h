#pragma once
// The size of the design canvas every screen is laid out on, in design pixels. The program sets it
// once at start-up (before the first frame); the camera, the letter-box and the renderers read it.

#include "platform/core/Math.h"

namespace engine {

class DesignCanvas {
 public:
  static float Width();
  static float Height();
  static Vector2 Size() { return {Width(), Height()}; }
  // Both sides must be positive; anything else is ignored with a log line.
  static void Set(float width, float height);
};

}  // namespace engine
