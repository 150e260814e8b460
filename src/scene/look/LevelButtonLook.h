#pragma once
// How a level button shows its level: solved ones green with a check, the one to play next
// amber, locked ones dimmed with a padlock (the controller switches locked and open).

#include "game/ui/LevelButtonController.h"
#include "platform/core/ComponentOf.h"
#include "platform/core/Ref.h"
#include "platform/core/RefRemap.h"
#include "platform/widgets/Image.h"

namespace scene {

class LevelButtonLook : public engine::ComponentOf<LevelButtonLook> {
 public:
  engine::Ref<LevelButtonController> Controller;
  engine::Ref<engine::Image> Face;
  engine::Ref<engine::SceneObject> Solved;

  void Start() override { Refresh(); }
  void Update() override { Refresh(); }
  void RemapRefs(const engine::RefRemap& remap) override;

 private:
  void Refresh();
};

}  // namespace scene
