#include "scene/look/SliderLook.h"

#include <algorithm>

namespace scene {

ENGINE_REFS(SliderLook, Slider, Fill, Knob)

void SliderLook::Refresh() {
  if (!Slider) return;
  const engine::Vector2 track = Slider->Object()->Size();
  const float value = Slider->Value();
  const float left = -track.x / 2.0f;
  if (Fill) {
    // Never thinner than the track is tall, so a small value still reads as a rounded stub.
    const float width = value > 0.0f ? std::max(track.y, track.x * value) : 0.0f;
    Fill->SetActive(value > 0.0f);
    Fill->SetSize({width, track.y});
    Fill->SetLocalPosition({left + width / 2.0f, 0.0f, 0.0f});
  }
  if (Knob) Knob->SetLocalPosition({left + track.x * value, 0.0f, 0.0f});
}

}  // namespace scene
