/*
 * Sends pointer clicks and clicks made from code through one check before the listeners are
 * called.
 */
#include "platform/widgets/Button.h"

namespace engine {

void Button::Click() {
  if (!interactable_ || !IsActiveAndEnabled()) return;
  onClick_.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

void Button::RemapRefs(const RefRemap& remap) {
  Component::RemapRefs(remap);
  onClick_.Remap(remap);
}

}  // namespace engine
