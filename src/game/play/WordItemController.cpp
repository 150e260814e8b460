#include "game/play/WordItemController.h"
#include "platform/core/RefRemap.h"

ENGINE_REFS(WordItemController, AssociatedWordBarController)


