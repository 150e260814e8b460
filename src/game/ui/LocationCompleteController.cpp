#include "game/ui/LocationCompleteController.h"

#include "platform/core/RefRemap.h"

void LocationCompleteController::RemapRefs(const engine::RefRemap& remap) {
  remap.Remap(InstructionsLabel);
  remap.Remap(RewardAmountLabel);
}
