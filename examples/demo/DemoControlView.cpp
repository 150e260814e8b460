/*
 * Polls the toggle and slider on its own object in each update and copies their state into the
 * image's colour and the fill's scale and position.
 */
#include "demo/DemoControlView.h"

#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"

namespace demo {

void DemoControlView::Update() {
  if (auto toggle = Object()->GetComponent<engine::Toggle>(); toggle && image) {
    image->SetColor(toggle->IsOn() ? engine::Color(0.36f, 0.78f, 0.55f) : engine::Color(0.35f, 0.37f, 0.45f));
  }
  if (auto slider = Object()->GetComponent<engine::Slider>(); slider && fill) {
    const float value = slider->Value();
    fill->SetLocalScale(engine::Vector3(value, 1.0f, 1.0f));
    // Scaling shrinks the fill about its centre, so it also moves left by half the lost width.
    // With fillWidth 560 and value 0.5 it moves to -140, and its left edge stays at -280.
    fill->SetLocalPosition(engine::Vector3(-fillWidth * 0.5f * (1.0f - value), 0.0f, 0.0f));
  }
}

}  // namespace demo
