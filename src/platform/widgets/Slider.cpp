/*
 * Turns presses and drags into a value in [0, 1] and tells the listeners when it changes. Both
 * pointer events map the screen point to a fraction of the rectangle's width and pass it to
 * SetValue, which normalizes before it compares and stores.
 */
#include "platform/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"

namespace engine {

float Slider::Normalize(float value) const {
  // Clamping would let NaN through, and NaN equals nothing, so each SetValue would notify.
  if (std::isnan(value)) value = 0.0f;
  value = std::clamp(value, 0.0f, 1.0f);
  return wholeNumbers_ ? std::round(value) : value;
}

void Slider::SetValue(float value) {
  const float normalized = Normalize(value);
  if (normalized == value_) return;
  value_ = normalized;
  onValueChanged_.Invoke(value_);
}

void Slider::SetWholeNumbers(bool on) {
  wholeNumbers_ = on;
  // Brings the stored value under the new rule: 0.4 becomes 0 and the listeners hear of it.
  SetValue(value_);
}

float Slider::ValueAtScreenPoint(Vector2 screenPosition) const {
  const SceneObject* object = Object();
  if (object == nullptr) return value_;
  const float width = object->Size().x * object->LossyScale().x;
  // Negated so that a NaN width is caught as well as zero.
  if (!(std::fabs(width) > 0.0f)) return value_;
  const Vector3 world = Camera::Main().ScreenToWorld(Vector3(screenPosition, 0.0f));
  const float left = object->Position().x - width / 2.0f;
  // Left unclamped: a point beyond an edge gives a value outside [0, 1], which SetValue limits.
  return (world.x - left) / width;
}

void Slider::SetFromPointer(const PointerEvent& event) {
  if (!interactable_ || !IsActiveAndEnabled()) return;
  SetValue(ValueAtScreenPoint(event.screenPosition));
}

void Slider::OnPointerDown(const PointerEvent& event) { SetFromPointer(event); }

void Slider::OnDrag(const PointerEvent& event) { SetFromPointer(event); }

void Slider::RemapRefs(const RefRemap& remap) {
  Component::RemapRefs(remap);
  onValueChanged_.Remap(remap);
}

}  // namespace engine
