/*
 * Draws a level button as open or locked and, when an open one is pressed, passes its bound level
 * to the game controller.
 */
#include "game/ui/LevelButtonController.h"

#include <string>

#include "game/flow/MainGameManager.h"
#include "platform/core/RefRemap.h"

ENGINE_REFS(LevelButtonController, EnabledContent, DisabledContent, LevelNumber)

void LevelButtonController::SetLevel(bool enabled, int levelNumber,
                                     std::shared_ptr<data::LevelCollection> levelCollection) {
  if (EnabledContent) EnabledContent->SetActive(enabled);
  if (DisabledContent) DisabledContent->SetActive(!enabled);
  associatedLevelCollection_ = std::move(levelCollection);
  if (LevelNumber) LevelNumber->SetText(std::to_string(levelNumber));
}

void LevelButtonController::SelectLevel() {
  // The open state is kept only as EnabledContent's active flag, so a button without that object
  // ignores presses.
  if (!EnabledContent || !EnabledContent->ActiveSelf()) return;
  if (MainGameManager* game = MainGameManager::Instance()) game->SelectLevel(associatedLevelCollection_, true);
}
