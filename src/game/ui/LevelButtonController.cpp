#include "game/ui/LevelButtonController.h"
#include "platform/core/RefRemap.h"

ENGINE_REFS(LevelButtonController, EnabledContent, DisabledContent, LevelNumber)


