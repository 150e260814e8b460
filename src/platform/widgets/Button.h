#pragma once
// A pressable control. A click (press and release over the same button) calls the click
// listeners while the button is interactable and live; otherwise the press is ignored.

#include "platform/core/ComponentOf.h"
#include "platform/widgets/Event.h"

namespace engine {

class Button : public ComponentOf<Button> {
 public:
  Button() = default;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  // Listeners of the click.
  Event<>& OnClick() { return onClick_; }
  // Clicks the button as a player would: only when interactable, active and enabled.
  void Click();

  unsigned HandledPointerEvents() const override { return PointerEvents::Click; }
  void OnPointerClick(const PointerEvent& event) override;
  void RemapRefs(const RefRemap& remap) override;

 private:
  bool interactable_ = true;
  Event<> onClick_;
};

}  // namespace engine
