#pragma once
// An on/off control. A click flips it while it is interactable; every change of the value
// (by click or by SetIsOn) calls the change listeners with the new value, and SetIsOnWithoutNotify
// changes it quietly.

#include "platform/core/ComponentOf.h"
#include "platform/widgets/Event.h"

namespace engine {

class Toggle : public ComponentOf<Toggle> {
 public:
  Toggle() = default;

  bool IsOn() const { return isOn_; }
  // Sets the value; the listeners hear of it only when it changed.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  Event<bool>& OnValueChanged() { return onValueChanged_; }
  // Flips the toggle as a player's click would: only when interactable, active and enabled.
  void Click();

  unsigned HandledPointerEvents() const override { return PointerEvents::Click; }
  void OnPointerClick(const PointerEvent& event) override;
  void RemapRefs(const RefRemap& remap) override;

 private:
  bool isOn_ = false;
  bool interactable_ = true;
  Event<bool> onValueChanged_;
};

}  // namespace engine
