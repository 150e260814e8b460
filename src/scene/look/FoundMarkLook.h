#pragma once
// A found card says so with a check in its corner as well as with its green slots, so colour is
// not the only sign that it takes no trace.

#include "game/play/WordItemController.h"
#include "platform/core/ComponentOf.h"
#include "platform/core/Ref.h"
#include "platform/core/RefRemap.h"
#include "platform/core/SceneObject.h"

namespace scene {

class FoundMarkLook : public engine::ComponentOf<FoundMarkLook> {
 public:
  engine::Ref<WordItemController> Card;
  engine::Ref<engine::SceneObject> Mark;

  void Update() override;
  void RemapRefs(const engine::RefRemap& remap) override;
};

}  // namespace scene
