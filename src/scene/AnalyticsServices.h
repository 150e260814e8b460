#pragma once
// The two analytics components among the scene's services.

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace scene {

class AnalyticsServices {
 public:
  // Adds AmplitudeManager and FireBaseInit as children of services.
  static void Build(const engine::Ref<engine::SceneObject>& services);
};

}  // namespace scene
