#pragma once
// Draws an on/off slider or a toggle as a switch: a pill, coloured when on, whose knob slides to
// the side of the value, so the state shows by place as well as colour; a press anywhere on the
// switch flips it (the slider alone would take the side pressed).

#include "platform/core/ComponentOf.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/RefRemap.h"
#include "platform/core/SceneObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"

namespace scene {

class SwitchLook : public engine::ComponentOf<SwitchLook> {
 public:
  // What the switch shows: a slider, or a toggle when one is set.
  engine::Ref<engine::Slider> Slider;
  engine::Ref<engine::Toggle> Toggle;
  engine::Ref<engine::Image> Track;
  engine::Ref<engine::SceneObject> Knob;
  engine::Color OnColor = engine::Color::White();
  engine::Color OffColor = engine::Color::White();

  // The switch's press: the toggle flips; a slider's 1 becomes 0, anything else 1.
  void Flip();

  void Start() override;
  void Update() override;
  void RemapRefs(const engine::RefRemap& remap) override;

 private:
  bool On() const;
  float KnobX() const;
};

}  // namespace scene
