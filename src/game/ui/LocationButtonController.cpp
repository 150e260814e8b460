/*
 * Draws one chapter button and opens its chapter when pressed. SetLocationButton binds the chapter
 * and sets the open or locked look, progress and number; SelectLocation later relies on that
 * binding and on EnabledContent being active.
 */
#include "game/ui/LocationButtonController.h"

#include <string>

#include "game/flow/MainGameManager.h"
#include "platform/core/RefRemap.h"

ENGINE_REFS(LocationButtonController, ProgressSlider, ObjectsToHide, EnabledContent, DisabledContent, LevelNumber,
            ProgressLabel)

void LocationButtonController::SetLocationButton(bool enabled, std::shared_ptr<data::Location> location) {
  associatedLocation_ = std::move(location);
  if (EnabledContent) EnabledContent->SetActive(enabled);
  if (DisabledContent) DisabledContent->SetActive(!enabled);
  // Reset first, because the slider is set again only for progress above zero and its value
  // decides below whether the decorations are hidden.
  if (ProgressSlider) ProgressSlider->SetValue(0.0f);
  const std::int32_t progress = associatedLocation_ ? associatedLocation_->LocationProgress() : 0;
  // The label counts against a chapter of nine, whatever the chapter holds.
  if (ProgressLabel) ProgressLabel->SetText(std::to_string(progress) + "/9");
  // Progress above zero implies a bound chapter, so the pointer needs no test here. The casts keep
  // the fraction: 3 of 9 gives about 0.33, not 0.
  if (progress > 0 && ProgressSlider && !associatedLocation_->Levels.empty()) {
    ProgressSlider->SetValue(static_cast<float>(progress) / static_cast<float>(associatedLocation_->Levels.size()));
  }
  if (!ProgressSlider || ProgressSlider->Value() == 0.0f) ShowHiddenObjects(false);
  if (LevelNumber && associatedLocation_) LevelNumber->SetText(std::to_string(associatedLocation_->LocationLevelIndex + 1));
}

void LocationButtonController::ShowHiddenObjects(bool show) {
  for (const auto& object : ObjectsToHide) {
    if (object) object->SetActive(show);
  }
}

void LocationButtonController::SelectLocation() {
  if (!EnabledContent || !EnabledContent->ActiveSelf()) return;
  MainGameManager* game = MainGameManager::Instance();
  if (game == nullptr) return;
  // Set before the menu is opened, since ShowLocationMenu is not passed the chapter.
  game->CurrentSelectedLocation = associatedLocation_;
  game->ShowLocationMenu();
}
