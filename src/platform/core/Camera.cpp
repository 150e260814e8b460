/*
 * Builds the one shared camera on the first call to Main.
 */
#include "platform/core/Camera.h"

namespace engine {

const Camera& Camera::Main() {
  static const Camera main;
  return main;
}

}  // namespace engine
