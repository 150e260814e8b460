#pragma once
// Where an object appears on the design canvas: the centre of its rectangle in design pixels
// (origin top left, y down), its size scaled by the world scale, and its turn clockwise on screen.
// The renderer draws there and the driver reports and taps there, so both always agree.

#include "platform/core/SceneObject.h"

namespace engine {

struct ScreenRect {
  float centreX = 0.0f;
  float centreY = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  float degreesClockwise = 0.0f;

  // The rectangle of object as drawn this frame.
  static ScreenRect Of(const SceneObject& object);
  float Left() const { return centreX - width * 0.5f; }
  float Top() const { return centreY - height * 0.5f; }
};

}  // namespace engine
