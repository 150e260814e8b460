#pragma once
// Draws a slider's value: a fill from the track's left edge to the value, and a knob there when
// the player can move it.

#include "platform/core/ComponentOf.h"
#include "platform/core/Ref.h"
#include "platform/core/RefRemap.h"
#include "platform/core/SceneObject.h"
#include "platform/widgets/Slider.h"

namespace scene {

class SliderLook : public engine::ComponentOf<SliderLook> {
 public:
  engine::Ref<engine::Slider> Slider;
  engine::Ref<engine::SceneObject> Fill;
  engine::Ref<engine::SceneObject> Knob;

  void Start() override { Refresh(); }
  void Update() override { Refresh(); }
  void RemapRefs(const engine::RefRemap& remap) override;

 private:
  void Refresh();
};

}  // namespace scene
