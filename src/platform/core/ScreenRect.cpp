#include "platform/core/ScreenRect.h"

#include "platform/core/Camera.h"

#include <cmath>

namespace engine {

ScreenRect ScreenRect::Of(const SceneObject& object) {
  const Vector3 centre = Camera::Main().WorldToScreen(object.Position());
  const Vector3 scale = object.LossyScale();
  ScreenRect rect;
  rect.centreX = centre.x;
  rect.centreY = centre.y;
  rect.width = object.Size().x * std::fabs(scale.x);
  rect.height = object.Size().y * std::fabs(scale.y);
  // World angles turn counter-clockwise with y up; on a y-down screen that is clockwise negative.
  rect.degreesClockwise = -object.EulerAngles().z;
  return rect;
}

}  // namespace engine
