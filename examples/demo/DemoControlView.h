#pragma once
// Shows the state of a toggle or slider on the same object: a toggle's image lights up when on,
// a slider's fill grows with its value.

#include "platform/core/ComponentOf.h"
#include "platform/core/SceneObject.h"
#include "platform/widgets/Image.h"

namespace demo {

class DemoControlView : public engine::ComponentOf<DemoControlView> {
 public:
  engine::Ref<engine::Image> image;        // the toggle's face
  engine::Ref<engine::SceneObject> fill;   // the slider's fill, scaled along x from its left edge
  float fillWidth = 0.0f;

  void Update() override;
};

}  // namespace demo
