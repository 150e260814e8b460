#include "game/play/WordItemController.h"

#include "platform/core/RefRemap.h"

void WordItemController::RemapRefs(const engine::RefRemap& remap) { remap.Remap(AssociatedWordBarController); }
