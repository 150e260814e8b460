/*
 * Each frame reads the on state from the toggle or, without one, the slider, then tints the track
 * and moves the knob towards that side. Flipping writes only to the control; the next update shows
 * it.
 */
#include "scene/look/SwitchLook.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"

namespace scene {
namespace {

// The knob crosses the switch in about a tenth of a second.
constexpr float kKnobSeconds = 0.1f;

}  // namespace

ENGINE_REFS(SwitchLook, Slider, Toggle, Track, Knob)

bool SwitchLook::On() const { return Toggle ? Toggle->IsOn() : Slider && Slider->Value() >= 1.0f; }

void SwitchLook::Flip() {
  if (Toggle) {
    Toggle->Click();
  } else if (Slider && Slider->Interactable()) {
    Slider->SetValue(Slider->Value() >= 1.0f ? 0.0f : 1.0f);
  }
}

// Measured from the track's middle: a 100 by 40 track gives 30 or -30. Track must be set, as both
// callers check.
float SwitchLook::KnobX() const {
  const engine::Vector2 size = Track->Object()->Size();
  const float travel = (size.x - size.y) / 2.0f;
  return On() ? travel : -travel;
}

void SwitchLook::Start() {
  if (!Track || !Knob) return;
  Knob->SetLocalPosition({KnobX(), 0.0f, 0.0f});
}

void SwitchLook::Update() {
  if (!Track || (!Slider && !Toggle)) return;
  Track->SetColor(On() ? OnColor : OffColor);
  if (!Knob) return;
  const engine::Vector2 size = Track->Object()->Size();
  const float step = (size.x - size.y) / kKnobSeconds * engine::Time::UnscaledDeltaTime();
  engine::Vector3 at = Knob->LocalPosition();
  const float target = KnobX();
  // Snapping once within a step keeps the knob from overshooting and swinging about its target.
  at.x = std::fabs(target - at.x) <= step ? target : at.x + std::copysign(step, target - at.x);
  Knob->SetLocalPosition(at);
}

}  // namespace scene
