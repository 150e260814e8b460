#pragma once
// One question of the first-run questionnaire (gender, then age bracket): keeps exactly one
// answer selected and locked, lets the next button be pressed only then, and on next stores the
// answer's name in the profile, saves, moves on to the next popup or the main menu and reports.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/ComponentOf.h"
#include "platform/core/Ref.h"
#include "platform/core/RefRemap.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Toggle.h"

class InterviewPopupController : public engine::ComponentOf<InterviewPopupController> {
 public:
  enum class PopupType : std::int32_t { Gender = 0, Age = 1 };
  // The answers; each name is also the text stored in the profile.
  enum class ToggleType : std::int32_t {
    male = 0,
    feamle = 1,
    other = 2,
    belowEighteen = 3,
    eighteenTwentyfour = 4,
    twentyfiveThirtyfour = 5,
    thirtyfiveFourtyfour = 6,
    fortyfiveFiftyfour = 7,
    aboveFiftyfour = 8,
  };
  // One answer of the popup: its toggle and which answer it is.
  struct ToggleTypeObject {
    engine::Ref<engine::Toggle> Toggle;
    ToggleType Type = ToggleType::male;
    void RemapRefs(const engine::RefRemap& remap) { remap.Remap(Toggle); }
  };

  // The stored text of an answer.
  static const char* Name(ToggleType type);

  PopupType Type = PopupType::Gender;
  engine::Ref<engine::Button> NextButton;
  // The answers in display order; empty when the popup has none.
  std::vector<ToggleTypeObject> Togglers;

  // The next button is interactable exactly when an answer is selected and on.
  void CheckNextButtonState();
  // The next button's handler.
  void Next();
  // The answer now selected, if any.
  const ToggleTypeObject* PreviousSelected() const {
    return PreviousSelectedToggle ? &Togglers[*PreviousSelectedToggle] : nullptr;
  }

  void Start() override;
  void OnDestroy() override;
  void RemapRefs(const engine::RefRemap& remap) override;

 private:
  // Any answer toggle changed: move the selection to the toggle that is on, and lock it.
  void OnToggleChanged(bool);

  // Position in Togglers of the answer now selected.
  std::optional<std::size_t> PreviousSelectedToggle;
  // Listener ids of the change handler, one per entry of Togglers, once subscribed.
  std::vector<int> listenerIds_;
};
