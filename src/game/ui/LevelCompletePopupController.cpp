#include "game/ui/LevelCompletePopupController.h"

#include "platform/core/RefRemap.h"

void LevelCompletePopupController::RemapRefs(const engine::RefRemap& remap) {
  remap.Remap(LevelNumber);
  remap.Remap(ProgressLabel);
  remap.Remap(RewardAmountLabel);
  remap.Remap(ProgressSlider);
}
