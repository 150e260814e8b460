#pragma once
// The settings popup's ways of playing: the tap-to-spell and reduce-motion switches and the
// three text sizes, which act as one choice. The popup fills them from the profile when it
// opens and writes them back on Apply; closing without Apply leaves the profile as it was.

#include <array>
#include <vector>

#include "data/User.h"
#include "platform/core/ComponentOf.h"
#include "platform/core/Ref.h"
#include "platform/core/RefRemap.h"
#include "platform/widgets/Toggle.h"

class AccessibilitySettingsController : public engine::ComponentOf<AccessibilitySettingsController> {
 public:
  // The text scales the three size toggles stand for, smallest first.
  static constexpr std::array<float, 3> TextScales{1.0f, 1.25f, 1.5f};

  engine::Ref<engine::Toggle> TapToSpellToggle;
  engine::Ref<engine::Toggle> ReduceMotionToggle;
  // TextSize100, TextSize125, TextSize150, in the order of TextScales.
  std::vector<engine::Ref<engine::Toggle>> TextSizeToggles;

  // The registered controller (the newest one made), or nullptr.
  static AccessibilitySettingsController* Instance();

  // Puts the profile's choices on the controls.
  void ShowChoices(const data::User& player);
  // Writes the controls' choices into the profile (the caller saves it).
  void ApplyChoices(data::User& player) const;

  void Awake() override;
  void Start() override;
  void RemapRefs(const engine::RefRemap& remap) override;

 private:
  // Keeps exactly one size chosen: turning one on turns the others off; the chosen one stays on.
  void TextSizeChanged(std::size_t index, bool on);
  void ShowTextScale(float scale);
};
