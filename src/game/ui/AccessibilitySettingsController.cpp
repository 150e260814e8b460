/*
 * Links the accessibility controls of the settings popup with the player's profile. ShowChoices
 * copies the profile to the controls without notifying, and ApplyChoices copies the controls back,
 * so changes made in between stay on the toggles. Start subscribes to the size toggles, and
 * TextSizeChanged then keeps them acting as one choice.
 */
#include "game/ui/AccessibilitySettingsController.h"

#include <algorithm>
#include <cmath>

#include "game/flow/InstanceSlot.h"

ENGINE_REFS(AccessibilitySettingsController, TapToSpellToggle, ReduceMotionToggle, TextSizeToggles)

AccessibilitySettingsController* AccessibilitySettingsController::Instance() {
  return game::InstanceSlot<AccessibilitySettingsController>::Get();
}

void AccessibilitySettingsController::Awake() {
  game::InstanceSlot<AccessibilitySettingsController>::Register(*this, game::SlotRule::NewestReplaces,
                                                                "AccessibilitySettingsController");
}

void AccessibilitySettingsController::Start() {
  const engine::Ref<AccessibilitySettingsController> self(this);
  for (std::size_t i = 0; i < TextSizeToggles.size(); ++i) {
    if (!TextSizeToggles[i]) continue;
    // The index is captured by value because the event reports just on or off, not which toggle
    // changed. The reference is tested before use, as the toggle may call after the controller is
    // gone.
    TextSizeToggles[i]->OnValueChanged().AddListener([self, i](bool on) {
      if (self) self->TextSizeChanged(i, on);
    });
  }
}

void AccessibilitySettingsController::TextSizeChanged(std::size_t index, bool on) {
  if (!on) {
    // A choice cannot be emptied: pressing the chosen size keeps it.
    const bool another = std::any_of(TextSizeToggles.begin(), TextSizeToggles.end(),
                                     [](const auto& toggle) { return toggle && toggle->IsOn(); });
    // Set without notifying, as is the loop below; a notification here would run this handler
    // again from inside itself.
    if (!another && TextSizeToggles[index]) TextSizeToggles[index]->SetIsOnWithoutNotify(true);
    return;
  }
  for (std::size_t i = 0; i < TextSizeToggles.size(); ++i) {
    if (i != index && TextSizeToggles[i]) TextSizeToggles[i]->SetIsOnWithoutNotify(false);
  }
}

// Picks the size nearest to the stored scale, so a value between the steps still selects a toggle.
// For 1.3 the distances are 0.3, 0.05 and 0.2, which gives index 1; on a tie, such as 1.125, the
// strict comparison keeps the smaller size.
void AccessibilitySettingsController::ShowTextScale(float scale) {
  std::size_t nearest = 0;
  for (std::size_t i = 1; i < TextScales.size(); ++i) {
    if (std::abs(TextScales[i] - scale) < std::abs(TextScales[nearest] - scale)) nearest = i;
  }
  for (std::size_t i = 0; i < TextSizeToggles.size(); ++i) {
    if (TextSizeToggles[i]) TextSizeToggles[i]->SetIsOnWithoutNotify(i == nearest);
  }
}

void AccessibilitySettingsController::ShowChoices(const data::User& player) {
  if (TapToSpellToggle) TapToSpellToggle->SetIsOnWithoutNotify(player.tapToSpell);
  if (ReduceMotionToggle) ReduceMotionToggle->SetIsOnWithoutNotify(player.reduceMotion);
  ShowTextScale(player.textScale);
}

// A missing toggle leaves its profile field untouched, and so does a size group with none switched
// on.
void AccessibilitySettingsController::ApplyChoices(data::User& player) const {
  if (TapToSpellToggle) player.tapToSpell = TapToSpellToggle->IsOn();
  if (ReduceMotionToggle) player.reduceMotion = ReduceMotionToggle->IsOn();
  for (std::size_t i = 0; i < TextSizeToggles.size() && i < TextScales.size(); ++i) {
    if (TextSizeToggles[i] && TextSizeToggles[i]->IsOn()) player.textScale = TextScales[i];
  }
}
