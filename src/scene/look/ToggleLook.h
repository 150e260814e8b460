#pragma once
// An answer or a choice drawn as a pill: filled (amber by default) with a check while it is on.

#include "platform/core/ComponentOf.h"
#include "platform/core/Ref.h"
#include "platform/core/RefRemap.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "scene/look/FlowLook.h"

namespace scene {

class ToggleLook : public engine::ComponentOf<ToggleLook> {
 public:
  engine::Ref<engine::Toggle> Toggle;
  engine::Ref<engine::Image> Face;
  engine::Ref<engine::Text> Label;
  engine::Ref<engine::SceneObject> Check;
  // The face and ink while on.
  engine::Color OnFace = palette::kAmber;
  engine::Color OnInk = palette::kAmberInk;

  void Start() override { Refresh(); }
  void Update() override { Refresh(); }
  void RemapRefs(const engine::RefRemap& remap) override;

 private:
  void Refresh();
};

}  // namespace scene
