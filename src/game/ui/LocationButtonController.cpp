#include "game/ui/LocationButtonController.h"

#include "platform/core/RefRemap.h"

void LocationButtonController::RemapRefs(const engine::RefRemap& remap) {
  remap.Remap(ProgressSlider);
  remap.Remap(ObjectsToHide);
  remap.Remap(EnabledContent);
  remap.Remap(DisabledContent);
  remap.Remap(LevelNumber);
  remap.Remap(ProgressLabel);
}
