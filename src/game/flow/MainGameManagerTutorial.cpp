// MainGameManager: the first-play tutorial. Three steps, each a timed routine that sets the input
// gates and shows its pointer; the input handlers of the play screen chain them (the player's
// swipe starts the circle step, the first trace the hint step, the hint button ends it all).
// It reads the play screen's circle only to place its pointers, to wait for a trace to end and to
// await a found word's credit; the circle and the bar call back in only through those input handlers.
#include "game/flow/MainGameManager.h"

#include "game/play/WordCirlceController.h"
#include "game/ui/MenuSwiper.h"
#include "platform/core/Routine.h"
#include "platform/tween/Tweens.h"

namespace {

// Pointer entrance: each pointer starts big and shrinks to its resting scale.
constexpr float kPointerGrowSeconds = 0.2f;
constexpr float kDefenitionPointerStartScale = 7.0f;
constexpr float kDefenitionPointerScale = 1.0f;
constexpr float kCirclePointerStartScale = 50.0f;
constexpr float kCirclePointerScale = 8.4499f;
constexpr float kTipPointerStartScale = 100.0f;
constexpr float kTipPointerScale = 1.0f;
// Pauses of the bar's demonstration, and the first second in which a pointer only reads.
constexpr float kDemonstrationPause = 0.5f;
constexpr float kPointerReadSeconds = 1.0f;

engine::Vector3 All(float value) { return {value, value, value}; }

}  // namespace

void MainGameManager::PlayDefenitionTutorial(float delay) {
  StopTutorial();
  // A level with every word found has nothing left to trace or hint, and the step would hold
  // the player on the play screen for ever: no step starts there.
  if (!tutorial_.DefenitionBarTutorialPlayed && TutorialLevelOpen()) {
    tutorial_.TutorialRoutine = StartRoutine(PlayDefenitionTutorialAsync(delay));
  }
}

void MainGameManager::PlayWordCircleTutorial(float delay) {
  StopTutorial();
  if (!tutorial_.WordCircleTutorialPlayed) tutorial_.TutorialRoutine = StartRoutine(PlayWordCircleTutorialAsync(delay));
}

void MainGameManager::PlayTipTutorial(float delay) {
  StopTutorial();
  if (!tutorial_.TipTutorialPlayed) tutorial_.TutorialRoutine = StartRoutine(PlayTipTutorialAsync(delay));
}

void MainGameManager::StopTutorial() {
  if (tutorial_.TutorialRoutine) {
    tutorial_.TutorialRoutine.Stop();
    tutorial_.TutorialRoutine.Reset();
  }
  if (tutorial_.CurrentTutorialObject) tutorial_.CurrentTutorialObject->SetActive(false);
  const TutorialItem stopped = tutorial_.CurrentTutorialItem;
  tutorial_.CurrentTutorialItem = TutorialItem::None;
  tutorial_.PlayingTutorial = false;
  // Only the step just stopped counts as played: a start skips a step only when it interrupts itself.
  tutorial_.WordCircleTutorialPlayed = stopped == TutorialItem::WordCircle;
  tutorial_.DefenitionBarTutorialPlayed = stopped == TutorialItem::DefenitionBar;
}

engine::Task MainGameManager::PlayDefenitionTutorialAsync(float delay) {
  tutorial_.AllowSwipeDifinitionBar = false;
  tutorial_.AllowLineWord = false;
  tutorial_.PlayingTutorial = true;
  co_await engine::Seconds(delay);

  tutorial_.CurrentTutorialItem = TutorialItem::DefenitionBar;
  if (screens_.DefenitionBarTutorialal) {
    screens_.DefenitionBarTutorialal->SetLocalScale(All(kDefenitionPointerStartScale));
    engine::tween::Scale(screens_.DefenitionBarTutorialal, kDefenitionPointerScale, kPointerGrowSeconds);
    screens_.DefenitionBarTutorialal->SetActive(true);
    tutorial_.CurrentTutorialObject = screens_.DefenitionBarTutorialal;
    if (Circle() && Circle()->DefenitionBar) {
      screens_.DefenitionBarTutorialal->SetPosition(Circle()->DefenitionBar->Position());
    }
  }
  co_await engine::Seconds(kDemonstrationPause);

  const auto swipe = [this](bool goLeft) {
    MenuSwiper* bar = Circle() ? Circle()->AssociatedDefenitionBarController.Get() : nullptr;
    if (bar != nullptr) bar->SwipeToNextWordItem(goLeft);
  };
  swipe(true);
  co_await engine::Seconds(kDemonstrationPause);

  swipe(false);
  co_await engine::Seconds(kDemonstrationPause);

  tutorial_.AllowSwipeDifinitionBar = true;
}

engine::Task MainGameManager::PlayWordCircleTutorialAsync(float delay) {
  tutorial_.AllowSwipeDifinitionBar = false;
  tutorial_.AllowLineWord = false;
  tutorial_.PlayingTutorial = true;
  co_await engine::Seconds(delay);

  tutorial_.CurrentTutorialItem = TutorialItem::WordCircle;
  if (screens_.WordCircleTutorial) {
    screens_.WordCircleTutorial->SetActive(true);
    screens_.WordCircleTutorial->SetLocalScale(All(kCirclePointerStartScale));
    engine::tween::Scale(screens_.WordCircleTutorial, kCirclePointerScale, kPointerGrowSeconds);
    tutorial_.CurrentTutorialObject = screens_.WordCircleTutorial;
    if (Circle() && Circle()->Pivot) {
      screens_.WordCircleTutorial->SetPosition(Circle()->Pivot->Position());
    }
  }
  if (Circle()) Circle()->PlayFingerSimulation();
  co_await engine::Seconds(kPointerReadSeconds);

  tutorial_.AllowLineWord = true;
  // A card whose word is already found (found in an earlier, interrupted tutorial) takes no
  // trace, and this step allows no swipe: the player could neither go on nor leave. The bar
  // may then be swiped, and the swipe starts this step again on the card it brings.
  if (!TutorialCardOpen()) tutorial_.AllowSwipeDifinitionBar = true;
}

engine::Task MainGameManager::PlayTipTutorialAsync(float delay) {
  tutorial_.PlayingTutorial = true;
  tutorial_.AllowHitTip = false;
  tutorial_.AllowLineWord = false;
  co_await engine::Seconds(delay);

  // The trace ends by the player's hand, not by a routine: that is watched frame by frame.
  while (Circle() && Circle()->LineIsDrawning()) co_await engine::NextFrame{};
  // A found word's credit is a routine: the step awaits the one the match awaits (not the whole
  // match, which goes on into the roll-out of a finished level) and, like the match, goes on the
  // frame after it ended.
  const WordCirlceController* circle = Circle();
  const WordItemController* card = circle != nullptr && circle->Matching() ? circle->CurrentWordItem() : nullptr;
  if (const WordBarController* bar = card != nullptr ? card->AssociatedWordBarController.Get() : nullptr) {
    co_await bar->ClearingBarRoutine;
    co_await engine::NextFrame{};
  }

  tutorial_.CurrentTutorialItem = TutorialItem::Tip;
  if (screens_.TipTutorial) {
    screens_.TipTutorial->SetActive(true);
    tutorial_.CurrentTutorialObject = screens_.TipTutorial;
    if (Circle() && Circle()->HintButton) {
      screens_.TipTutorial->SetPosition(Circle()->HintButton->Position());
    }
    screens_.TipTutorial->SetLocalScale(All(kTipPointerStartScale));
    engine::tween::Scale(screens_.TipTutorial, kTipPointerScale, kPointerGrowSeconds);
  }
  co_await engine::Seconds(kPointerReadSeconds);

  tutorial_.AllowHitTip = true;
}

bool MainGameManager::TutorialLevelOpen() const {
  const WordCirlceController* circle = Circle();
  return circle == nullptr || !circle->LevelIsMatched();
}

bool MainGameManager::TutorialCardOpen() const {
  const WordCirlceController* circle = Circle();
  if (circle == nullptr) return true;
  const WordItemController* card = circle->CurrentWordItem();
  if (card == nullptr || card->WordIsMatched()) return false;
  const WordBarController* bar = card->AssociatedWordBarController.Get();
  return bar == nullptr || !bar->AssociatedSerializedWord || !bar->AssociatedSerializedWord->wordPassed;
}
