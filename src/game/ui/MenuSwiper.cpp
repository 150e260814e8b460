// MenuSwiper: the definition bar's swipe round its three cards. It asks the circle whether a
// trace or a match runs (no swipe then) and tells it the card now in the middle; the circle calls
// it to reset the bar and to swipe on to an open card after a found word. Each direction carries
// its own information, nothing is handed back.
#include "game/ui/MenuSwiper.h"

#include "game/flow/MainGameManager.h"
#include "game/play/WordCirlceController.h"
#include "platform/core/Application.h"
#include "platform/core/Camera.h"
#include "platform/core/Input.h"
#include "platform/core/Routine.h"
#include "platform/tween/Tweens.h"

ENGINE_REFS(MenuSwiper, Content, DefenitionOne, DefenitionTwo, DefenitionThree, AssociatedWordCirlceController, leftItem_,
            midleItem_, rightItem_)

namespace {

// Moves a card along the strip only, keeping its y and z; a null card is ignored.
void SetLocalX(WordItemController* card, float x) {
  if (card == nullptr) return;
  const engine::Vector3 at = card->Object()->LocalPosition();
  card->Object()->SetLocalPosition({x, at.y, at.z});
}

}  // namespace

// Sets the ring to Two, One, Three from left to right, the same order ResetMenuPosition restores.
// Drags are refused until this has run, since allowSwipe starts false.
void MenuSwiper::Start() {
  leftItem_ = DefenitionTwo;
  midleItem_ = DefenitionOne;
  rightItem_ = DefenitionThree;
  allowSwipe = true;
}

engine::Vector3 MenuSwiper::PointerWorldPosition() const {
  const engine::Input& input = engine::Input::Current();
  engine::Vector3 screen = input.MousePosition();
  // Outside the development environment the first touch replaces the mouse position; with no touch
  // the mouse position stays in use.
  if (!engine::Application::Current().IsDevelopmentEnvironment()) {
    if (const auto touch = input.FirstTouchPosition()) screen = engine::Vector3(*touch, 0.0f);
  }
  return engine::Camera::Main().ScreenToWorld(screen);
}

// Starts a drag only when nothing else owns the gesture: no tutorial that forbids swiping, no line
// being drawn, no match running and no move under way. A refused start leaves IsDragging false,
// which makes OnDrag and OnEndDrag ignore the rest of the gesture.
void MenuSwiper::OnBeginDrag(const engine::PointerEvent&) {
  MainGameManager* game = MainGameManager::Instance();
  const WordCirlceController* circle = game != nullptr ? game->MainWordCirlceController().Get() : nullptr;
  if (game != nullptr && game->PlayingTutorial() && !game->AllowSwipeDifinitionBar()) return;
  if (circle != nullptr && circle->LineIsDrawning()) return;
  if (IsDragging || !allowSwipe) return;
  if (circle != nullptr && circle->Matching()) return;
  if (!Content) return;
  IsDragging = true;
  // Stays set beyond the drag itself; UpdateContentPositionAsync clears it once the move has
  // ended.
  if (game != nullptr) game->SetSwipingDifenitionBar(true);
  startDragPos = PointerWorldPosition();
  // The grab offset keeps the strip from jumping to the pointer. With the strip at 130 and the
  // pointer at 100 it is 30, so a pointer moved to 60 puts the strip at 90.
  xDifference = Content->Position().x - startDragPos.x;
  startDragContentPosition = Content->LocalPosition();
}

void MenuSwiper::OnDrag(const engine::PointerEvent&) {
  if (!IsDragging || !allowSwipe || !Content) return;
  const engine::Vector3 at = Content->Position();
  Content->SetPosition({PointerWorldPosition().x + xDifference, at.y, at.z});
  CheckContentPosition(false);
}

void MenuSwiper::OnEndDrag(const engine::PointerEvent&) {
  // A drag that already passed the threshold has started its move and cleared IsDragging, so the
  // release does not start a second one.
  if (!IsDragging || !allowSwipe) return;
  IsDragging = false;
  CheckContentPosition(true);
}

// Decides whether the strip's offset from the drag's start calls for a move. With a start of 0 and
// a threshold of 200, x = -200 moves left at once, while x = -50 moves left only on release. A
// release exactly at the start also goes left, because that branch is tested first.
void MenuSwiper::CheckContentPosition(bool forceSwipe) {
  if (!Content) return;
  const float x = Content->LocalPosition().x;
  const float s = startDragContentPosition.x;
  if (x <= s - xActionValue) {
    StartMove(true);
  } else if (forceSwipe && x <= s) {
    StartMove(true);
  } else if (x >= s + xActionValue) {
    StartMove(false);
  } else if (forceSwipe && x >= s) {
    StartMove(false);
  }
}

void MenuSwiper::StartMove(bool goLeft) { StartRoutine(UpdateContentPositionAsync(goLeft)); }

void MenuSwiper::SwipeToNextWordItem(bool goLeft) {
  if (!Content) return;
  // No drag recorded a start here, so the current position becomes the base the move is measured
  // from.
  startDragContentPosition = Content->LocalPosition();
  StartMove(goLeft);
}

// Runs one move: blocks swipes, starts the tween, turns the ring, and waits for the strip to
// arrive before telling the circle which card is in the middle.
engine::Task MenuSwiper::UpdateContentPositionAsync(bool goLeft) {
  allowSwipe = false;
  IsDragging = false;
  const float s = startDragContentPosition.x;
  // The target is measured from the start of the drag, not from where the strip was let go. From a
  // start of 0 a left move ends at -920 even if the strip was dragged to -200.
  move_ = engine::tween::LocalMoveX(Content, goLeft ? s - kCardPitch : s + kCardPitch, kMoveSeconds);
  const auto oldLeft = leftItem_;
  const auto oldMiddle = midleItem_;
  const auto oldRight = rightItem_;
  if (goLeft) {
    leftItem_ = oldMiddle;
    midleItem_ = oldRight;
    rightItem_ = oldLeft;
  } else {
    leftItem_ = oldRight;
    midleItem_ = oldLeft;
    rightItem_ = oldMiddle;
  }
  // The new middle card keeps its place and the others are set around it. From cards at -920, 0
  // and 920, a left move makes the card at 920 the middle, leaves the old middle at 0 and carries
  // the old left card round to 1840.
  if (WordItemController* middle = MidleItem()) {
    const float x = middle->Object()->LocalPosition().x;
    SetLocalX(LeftItem(), x - kCardPitch);
    SetLocalX(RightItem(), x + kCardPitch);
  }
  while (move_.IsPlaying()) co_await engine::NextFrame{};
  allowSwipe = true;
  MainGameManager* game = MainGameManager::Instance();
  if (game != nullptr) game->SetSwipingDifenitionBar(false);
  move_ = {};
  if (AssociatedWordCirlceController && midleItem_) {
    AssociatedWordCirlceController->SetCurrentWordItem(midleItem_);
    AssociatedWordCirlceController->CurrentWordItemWord = midleItem_->OriginalWord;
  }
  // During the tutorial, the first completed swipe ends the swipe step and starts the word circle
  // step.
  if (game != nullptr && game->PlayingTutorial() && game->AllowSwipeDifinitionBar() && !game->WordCircleTutorialPlayed()) {
    game->StopTutorial();
    game->PlayWordCircleTutorial(0.0f);
  }
}

// Turns the ring like a swipe, but moves the cards instead of the strip, with no tween and no
// message to the circle.
void MenuSwiper::BringIntoView(const WordItemController* card) {
  if (card == nullptr || card == MidleItem()) return;
  const auto oldLeft = leftItem_;
  const auto oldMiddle = midleItem_;
  const auto oldRight = rightItem_;
  if (card == RightItem()) {
    leftItem_ = oldMiddle;
    midleItem_ = oldRight;
    rightItem_ = oldLeft;
  } else if (card == LeftItem()) {
    leftItem_ = oldRight;
    midleItem_ = oldLeft;
    rightItem_ = oldMiddle;
  } else {
    return;
  }
  // A card is in view when its local x cancels the strip's: with the strip at -920 the middle card
  // goes to 920.
  const float x = Content ? -Content->LocalPosition().x : 0.0f;
  SetLocalX(MidleItem(), x);
  SetLocalX(LeftItem(), x - kCardPitch);
  SetLocalX(RightItem(), x + kCardPitch);
}

// Both the strip and the middle card return to zero, since a card's place in view is the sum of
// the two.
void MenuSwiper::ResetMenuPosition() {
  if (Content) Content->SetLocalPosition({});
  leftItem_ = DefenitionTwo;
  midleItem_ = DefenitionOne;
  rightItem_ = DefenitionThree;
  if (WordItemController* middle = MidleItem()) middle->Object()->SetLocalPosition({});
  SetLocalX(LeftItem(), -kCardPitch);
  SetLocalX(RightItem(), kCardPitch);
}
