#include "game/play/WordCirlceController.h"

#include "platform/core/RefRemap.h"
#include "platform/core/SceneObject.h"

void WordCirlceController::ShowBlurObjects(bool show) {
  for (const auto& blurObject : BlurObjects) {
    if (blurObject) blurObject->SetActive(show);
  }
}

void WordCirlceController::RemapRefs(const engine::RefRemap& remap) {
  remap.Remap(WordItems);
  remap.Remap(BlurObjects);
  remap.Remap(currentWordItem_);
}
