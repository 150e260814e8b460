#pragma once
// A found card's mark: a check in a deep green disc at the card's corner while its word is
// found, so a found card reads as found by shape too, not by its green slots alone.

#include "game/play/WordItemController.h"
#include "platform/core/ComponentOf.h"
#include "platform/core/Ref.h"
#include "platform/core/RefRemap.h"
#include "platform/core/SceneObject.h"

namespace scene {

class FoundCardLook : public engine::ComponentOf<FoundCardLook> {
 public:
  engine::Ref<WordItemController> Card;
  engine::Ref<engine::SceneObject> Mark;

  void Update() override;
  void RemapRefs(const engine::RefRemap& remap) override;
};

}  // namespace scene
