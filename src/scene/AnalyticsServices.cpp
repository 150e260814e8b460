/*
 * Creates a separate child object for each analytics component under the given services object,
 * each named after the component it carries.
 */
#include "scene/AnalyticsServices.h"

#include "game/analytics/AmplitudeManager.h"
#include "game/analytics/FireBaseInit.h"

namespace scene {

void AnalyticsServices::Build(const engine::Ref<engine::SceneObject>& services) {
  services->CreateChild("AmplitudeManager")->AddComponent<AmplitudeManager>();
  services->CreateChild("FireBaseInit")->AddComponent<FireBaseInit>();
}

}  // namespace scene
