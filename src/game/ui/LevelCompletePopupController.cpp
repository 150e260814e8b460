#include "game/ui/LevelCompletePopupController.h"
#include "platform/core/RefRemap.h"

ENGINE_REFS(LevelCompletePopupController, LevelNumber, ProgressLabel, RewardAmountLabel, ProgressSlider)


