#include "game/play/WordCirlceController.h"

#include "platform/core/SceneObject.h"
#include "platform/core/RefRemap.h"

ENGINE_REFS(WordCirlceController, WordItems, BlurObjects, currentWordItem_)

void WordCirlceController::ShowBlurObjects(bool show) {
  for (const auto& blurObject : BlurObjects) {
    if (blurObject) blurObject->SetActive(show);
  }
}

