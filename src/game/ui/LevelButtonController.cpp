#include "game/ui/LevelButtonController.h"

#include "platform/core/RefRemap.h"

void LevelButtonController::RemapRefs(const engine::RefRemap& remap) {
  remap.Remap(EnabledContent);
  remap.Remap(DisabledContent);
  remap.Remap(LevelNumber);
}
