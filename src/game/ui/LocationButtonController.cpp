#include "game/ui/LocationButtonController.h"
#include "platform/core/RefRemap.h"

ENGINE_REFS(LocationButtonController, ProgressSlider, ObjectsToHide, EnabledContent, DisabledContent, LevelNumber,
            ProgressLabel)


