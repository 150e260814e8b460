/*
 * Holds an on/off value; a pointer click goes through Click to SetIsOn, which tells the listeners.
 */
#include "platform/widgets/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  // Stored before the call, so a listener reading IsOn() sees the new value.
  isOn_ = on;
  onValueChanged_.Invoke(on);
}

void Toggle::Click() {
  if (!interactable_ || !IsActiveAndEnabled()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(const PointerEvent&) { Click(); }

void Toggle::RemapRefs(const RefRemap& remap) {
  Component::RemapRefs(remap);
  onValueChanged_.Remap(remap);
}

}  // namespace engine
