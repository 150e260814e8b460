// LetterController: a ring tile or an answer slot. A tile reads the game controller's tutorial
// gates before it starts a trace (the gates live there, set by the tutorial's routines); the
// controller never calls back into a tile.
#include "game/play/LetterController.h"

#include "game/flow/MainGameManager.h"
#include "game/play/WordCirlceController.h"
#include "game/ui/LanguageManager.h"
#include "platform/base/Text.h"
#include "platform/tween/Tweens.h"

ENGINE_REFS(LetterController, text, BackGroundImage, Coin, associatedWordCirlceController_)

WordCirlceController* LetterController::AssociatedWordCirlceController() const { return associatedWordCirlceController_.Get(); }

namespace {

const WordBarController* CurrentBarOf(const WordCirlceController& circle) {
  const WordItemController* card = circle.CurrentWordItem();
  return card != nullptr ? card->AssociatedWordBarController.Get() : nullptr;
}

}  // namespace

void LetterController::SetLeter(const std::string& letter, WordCirlceController* wordCirlceController) {
  if (LanguageManager* language = LanguageManager::Instance()) language->SetLanguageFont(text);
  if (BackGroundImage) BackGroundImage->SetColor(engine::Color::White());
  if (Coin) {
    Coin->SetActive(false);
    Coin->SetLocalPosition({});
  }
  if (text) text->SetColor(NormalLeterTextColor);
  tipActivated_ = false;
  associatedLetter_ = letter;
  if (text) text->SetText(engine::text::ToUpper(letter));
  associatedWordCirlceController_ = engine::Ref<WordCirlceController>(wordCirlceController);
  if (IsWordBarLetter && text) text->SetText("");
}

void LetterController::SetSlectedTextColor(bool selected) {
  if (text) text->SetColor(selected ? SelectedLeterTextColor : NormalLeterTextColor);
}

unsigned LetterController::HandledPointerEvents() const {
  // Slots never take part in a trace, so they do not catch the pointer either.
  if (IsWordBarLetter) return engine::PointerEvents::None;
  return engine::PointerEvents::Down | engine::PointerEvents::Enter | engine::PointerEvents::Up;
}

bool LetterController::AllowLineDraw() const {
  const WordCirlceController* circle = AssociatedWordCirlceController();
  if (circle == nullptr || IsWordBarLetter) return false;
  const WordItemController* card = circle->CurrentWordItem();
  if (card == nullptr || card->WordIsMatched() || circle->LevelIsMatched()) return false;
  const WordBarController* bar = CurrentBarOf(*circle);
  return bar != nullptr && bar->AssociatedSerializedWord && !bar->AssociatedSerializedWord->wordPassed;
}

void LetterController::OnPointerDown(const engine::PointerEvent&) {
  if (!AllowLineDraw()) return;
  const MainGameManager* game = MainGameManager::Instance();
  if (game != nullptr && ((game->PlayingTutorial() && !game->AllowLineWord()) || game->SwipingDifenitionBar())) return;
  AssociatedWordCirlceController()->PressTile(this);
}

void LetterController::OnPointerEnter(const engine::PointerEvent&) {
  WordCirlceController* circle = AssociatedWordCirlceController();
  if (IsWordBarLetter || circle == nullptr || !circle->LineIsDrawning() || !Object()->ActiveInHierarchy()) return;
  circle->EnterTile(this);
}

void LetterController::OnPointerUp(const engine::PointerEvent&) {
  WordCirlceController* circle = AssociatedWordCirlceController();
  if (circle != nullptr && circle->LineIsDrawning() && !IsWordBarLetter) circle->ReleaseTile();
}

bool LetterController::OnLetterSelected(LetterController* controller, bool barClearing) {
  WordCirlceController* circle = AssociatedWordCirlceController();
  if (circle == nullptr || controller == nullptr) return true;
  if (barClearing) doNotClear_ = true;
  if (tipActivated_ && engine::text::ToUpper(controller->AssociatedLetter()) != engine::text::ToUpper(associatedLetter_)) {
    if (BackGroundImage) engine::tween::Color(BackGroundImage, circle->WrongColor, 0.125f);
    return false;
  }
  if (sequence) sequence.Kill();
  sequence = engine::Sequence::Create();
  if (!text) return true;
  text->SetText(engine::text::ToUpper(controller->AssociatedLetter()));
  text->SetColor(controller->NormalLeterTextColor);
  engine::Ref<engine::SceneObject> label(text->Object());
  if (controller->text) label->SetPosition(controller->text->Object()->Position());
  sequence.Append(engine::tween::LocalJump(label, {}, 5.0f, 1, 0.25f));
  circle->StartRoutine(circle->PlayScaleAnimationAsync(engine::Ref<engine::SceneObject>(Object()), 0.1f, {5, 5, 5}, 2.0f, 0.0f));
  return true;
}

void LetterController::ActivateTip(bool playAnimations) {
  tipActivated_ = true;
  WordCirlceController* circle = AssociatedWordCirlceController();
  if (playAnimations && circle != nullptr) {
    circle->StartRoutine(circle->PlayScaleAnimationAsync(engine::Ref<engine::SceneObject>(Object()), 0.1f, {5, 5, 5}, 2.0f, 0.0f));
    circle->StartRoutine(circle->PlayColorAnimationAsync(BackGroundImage, circle->RightColor, engine::Color::White(), 0.25f));
  }
  if (text) {
    text->SetText(engine::text::ToUpper(associatedLetter_));
    text->SetColor(SelectedLeterTextColor);
  }
}

void LetterController::ClearText() {
  if (!text) return;
  if (tipActivated_) {
    text->SetText(engine::text::ToUpper(associatedLetter_));
    SetSlectedTextColor(true);
  } else {
    text->SetText("");
  }
}
