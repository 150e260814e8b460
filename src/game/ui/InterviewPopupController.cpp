/*
 * Runs one question of the questionnaire. Start clears the answers and subscribes to them, a
 * toggle change moves the selection and updates the next button, and Next stores the selected
 * answer and opens what follows. The selection is kept as an index into Togglers, so that list
 * must not be reordered or shortened while an answer is selected.
 */
#include "game/ui/InterviewPopupController.h"

#include "game/flow/MainGameManager.h"
#include "platform/core/RefRemap.h"
#include "platform/core/World.h"

ENGINE_REFS(InterviewPopupController, NextButton, Togglers)

namespace {

// The popup's object goes this long after its answer was given, once its closing has played.
constexpr float kDestroyDelay = 2.0f;

}  // namespace

// These strings go into the profile as they are spelled here, so changing one makes new answers
// differ from those already saved. A value outside the enum gives an empty string.
const char* InterviewPopupController::Name(ToggleType type) {
  switch (type) {
    case ToggleType::male: return "male";
    case ToggleType::feamle: return "feamle";
    case ToggleType::other: return "other";
    case ToggleType::belowEighteen: return "belowEighteen";
    case ToggleType::eighteenTwentyfour: return "eighteenTwentyfour";
    case ToggleType::twentyfiveThirtyfour: return "twentyfiveThirtyfour";
    case ToggleType::thirtyfiveFourtyfour: return "thirtyfiveFourtyfour";
    case ToggleType::fortyfiveFiftyfour: return "fortyfiveFiftyfour";
    case ToggleType::aboveFiftyfour: return "aboveFiftyfour";
  }
  return "";
}

void InterviewPopupController::Start() {
  listenerIds_.clear();
  engine::Ref<InterviewPopupController> self(this);
  for (auto& entry : Togglers) {
    // Switched off before subscribing, so this raises no handling.
    if (entry.Toggle) entry.Toggle->SetIsOn(false);
    // A missing toggle still takes a place, as -1, so that an id and its toggle share the same
    // index in OnDestroy.
    listenerIds_.push_back(entry.Toggle ? entry.Toggle->OnValueChanged().AddListener(
                                              self, &InterviewPopupController::OnToggleChanged)
                                        : -1);
  }
  CheckNextButtonState();
}

void InterviewPopupController::OnDestroy() {
  // Before Start has run there are no ids, so the second bound ends the loop at once.
  for (std::size_t i = 0; i < Togglers.size() && i < listenerIds_.size(); ++i) {
    if (Togglers[i].Toggle) Togglers[i].Toggle->OnValueChanged().RemoveListener(listenerIds_[i]);
  }
  listenerIds_.clear();
}

void InterviewPopupController::CheckNextButtonState() {
  if (!NextButton) return;
  const ToggleTypeObject* selected = PreviousSelected();
  // The index alone is not enough: it keeps its old value when the selected toggle has been
  // switched off and no other is on.
  NextButton->SetInteractable(selected != nullptr && selected->Toggle && selected->Toggle->IsOn());
}

void InterviewPopupController::OnToggleChanged(bool) {
  if (!Togglers.empty()) {
    // The old answer is released before the scan, or the scan would find it still on. With answer
    // 0 selected and 1 just pressed, 0 is switched off silently and unlocked, then the scan finds
    // 1, stores it and locks it. The lock keeps a second press from emptying the choice.
    if (PreviousSelectedToggle) {
      const engine::Ref<engine::Toggle>& previous = Togglers[*PreviousSelectedToggle].Toggle;
      if (previous) {
        previous->SetIsOnWithoutNotify(false);
        previous->SetInteractable(true);
      }
    }
    for (std::size_t i = 0; i < Togglers.size(); ++i) {
      const engine::Ref<engine::Toggle>& toggle = Togglers[i].Toggle;
      if (toggle && toggle->IsOn()) {
        PreviousSelectedToggle = i;
        toggle->SetInteractable(false);
      }
    }
  }
  CheckNextButtonState();
}

void InterviewPopupController::Next() {
  MainGameManager* game = MainGameManager::Instance();
  const ToggleTypeObject* selected = PreviousSelected();
  // Without a profile or a selection nothing is stored and the popup stays open.
  if (game == nullptr || !game->Player() || selected == nullptr) return;
  const std::string answer = Name(selected->Type);
  switch (Type) {
    case PopupType::Gender:
      // The answer is saved before the popups change, so it is already recorded when the next
      // question appears.
      game->Player()->gender = answer;
      game->SavePlayerProgress();
      game->HidePopup(game->GenderPopup());
      game->ShowPopup(game->AgePopup());
      game->SendAmplitudeEvent(analytics::Event::EnteredGender);
      break;
    case PopupType::Age:
      game->Player()->age = answer;
      game->SavePlayerProgress();
      game->HidePopup(game->AgePopup());
      if (game->MainMenu()) game->MainMenu()->SetActive(true);
      game->SendAmplitudeEvent(analytics::Event::EnteredAge);
      break;
    default: return;
  }
  // Reached after a handled question; the default case returns earlier and leaves the object in
  // place. The delay lets the hidden popup finish closing.
  engine::Destroy(engine::Ref<engine::SceneObject>(Object()), kDestroyDelay);
}
