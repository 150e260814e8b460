#pragma once
// One button of a chapter's level menu: whether its level is open and the level's number.
// Made from the level-button template each time the menu is drawn.

#include <memory>

#include "data/LevelCollection.h"
#include "platform/core/ComponentOf.h"
#include "platform/core/RefRemap.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/widgets/Text.h"

class LevelButtonController : public engine::ComponentOf<LevelButtonController> {
 public:
  engine::Ref<engine::SceneObject> EnabledContent;
  engine::Ref<engine::SceneObject> DisabledContent;
  engine::Ref<engine::Text> LevelNumber;

  // The level this button stands for; null until bound.
  const std::shared_ptr<data::LevelCollection>& AssociatedLevelCollection() const { return associatedLevelCollection_; }

  // Binds the button to levelCollection and draws it open (enabled) or locked with levelNumber.
  void SetLevel(bool enabled, int levelNumber, std::shared_ptr<data::LevelCollection> levelCollection);
  // The button's press: an open button starts its level with the music restarted.
  void SelectLevel();

  void RemapRefs(const engine::RefRemap& remap) override;

 protected:
  std::shared_ptr<data::LevelCollection> associatedLevelCollection_;
};
