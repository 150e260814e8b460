#pragma once
// A value between 0 and 1 that the player sets by pressing or dragging along the slider's
// rectangle (left edge 0, right edge 1). Every change of the value, by the player or by
// SetValue, calls the value-changed listeners; SetValueWithoutNotify changes it quietly.
// With whole numbers on it only takes 0 or 1 (an on/off slider).

#include "platform/core/ComponentOf.h"
#include "platform/core/Math.h"
#include "platform/widgets/Event.h"

namespace engine {

class Slider : public ComponentOf<Slider> {
 public:
  Slider() = default;

  float Value() const { return value_; }
  // Clamps to [0, 1] (rounds with whole numbers); listeners hear of it only when it changed.
  void SetValue(float value);
  void SetValueWithoutNotify(float value) { value_ = Normalize(value); }

  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool on);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  Event<float>& OnValueChanged() { return onValueChanged_; }

  // The value a pointer at this screen point stands for (the slider's world rectangle, x only).
  float ValueAtScreenPoint(Vector2 screenPosition) const;

  unsigned HandledPointerEvents() const override {
    return PointerEvents::Down | PointerEvents::AnyDrag;
  }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void RemapRefs(const RefRemap& remap) override;

 private:
  float Normalize(float value) const;
  void SetFromPointer(const PointerEvent& event);

  float value_ = 0.0f;
  bool wholeNumbers_ = false;
  bool interactable_ = true;
  Event<float> onValueChanged_;
};

}  // namespace engine
