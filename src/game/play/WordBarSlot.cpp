// WordBarSlot: a slot's animations run on the word circle, which owns the play screen's timing.
#include "game/play/WordBarSlot.h"

#include "game/play/WordCirlceController.h"
#include "platform/base/Text.h"
#include "platform/tween/Tweens.h"

// The shared SetLeter writes the letter into the label, so the label has to be emptied after it.
// The letter itself stays stored on the tile.
void WordBarSlot::SetLeter(const std::string& letter, WordCirlceController* wordCirlceController) {
  letter_.SetLeter(letter, wordCirlceController);
  if (letter_.text) letter_.text->SetText("");
}

bool WordBarSlot::OnLetterSelected(LetterController* controller, bool barClearing) {
  WordCirlceController* circle = letter_.AssociatedWordCirlceController();
  // With no circle or no tile nothing contradicts the trace, so it may go on.
  if (circle == nullptr || controller == nullptr) return true;
  // Set before the letters are compared, so a slot that refuses the tile is also skipped once by
  // the running clearing.
  if (barClearing) letter_.SetDoNotClear(true);
  if (letter_.tipActivated_ &&
      engine::text::ToUpper(controller->AssociatedLetter()) != engine::text::ToUpper(letter_.AssociatedLetter())) {
    if (letter_.BackGroundImage) engine::tween::Color(letter_.BackGroundImage, circle->WrongColor, 0.125f);
    return false;
  }
  engine::Sequence& sequence = letter_.sequence;
  // A jump still running would move the label at the same time as the new one.
  if (sequence) sequence.Kill();
  sequence = engine::Sequence::Create();
  if (!letter_.text) return true;
  letter_.text->SetText(engine::text::ToUpper(controller->AssociatedLetter()));
  letter_.text->SetColor(controller->NormalLeterTextColor);
  engine::Ref<engine::SceneObject> label(letter_.text->Object());
  // The label starts where the traced tile's label stands and jumps home to the slot's own origin.
  if (controller->text) label->SetPosition(controller->text->Object()->Position());
  sequence.Append(engine::tween::LocalJump(label, {}, 5.0f, 1, 0.25f));
  circle->StartRoutine(circle->PlayScaleAnimationAsync(engine::Ref<engine::SceneObject>(letter_.Object()), 0.1f,
                                                       {5, 5, 5}, 2.0f, 0.0f));
  return true;
}

void WordBarSlot::ActivateTip(bool playAnimations) {
  // Set first and regardless of the animations: this mark is what makes ClearText keep the letter
  // and OnLetterSelected refuse a different one.
  letter_.tipActivated_ = true;
  WordCirlceController* circle = letter_.AssociatedWordCirlceController();
  if (playAnimations && circle != nullptr) {
    circle->StartRoutine(circle->PlayScaleAnimationAsync(engine::Ref<engine::SceneObject>(letter_.Object()), 0.1f,
                                                         {5, 5, 5}, 2.0f, 0.0f));
    circle->StartRoutine(
        circle->PlayColorAnimationAsync(letter_.BackGroundImage, circle->RightColor, engine::Color::White(), 0.25f));
  }
  if (letter_.text) {
    letter_.text->SetText(engine::text::ToUpper(letter_.AssociatedLetter()));
    letter_.text->SetColor(letter_.SelectedLeterTextColor);
  }
}

void WordBarSlot::ClearText() {
  if (!letter_.text) return;
  // A matching trace repaints a revealed letter in the normal colour, so emptying the slot puts
  // back both the letter and the selected colour.
  if (letter_.tipActivated_) {
    letter_.text->SetText(engine::text::ToUpper(letter_.AssociatedLetter()));
    letter_.SetSlectedTextColor(true);
  } else {
    letter_.text->SetText("");
  }
}
