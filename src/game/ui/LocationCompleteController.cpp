#include "game/ui/LocationCompleteController.h"
#include "platform/core/RefRemap.h"

ENGINE_REFS(LocationCompleteController, InstructionsLabel, RewardAmountLabel)


