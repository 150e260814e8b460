// RingTile: a ring tile reads the game controller's tutorial gates before it starts a trace (the
// gates live there, set by the tutorial's routines); the controller never calls back into a tile.
#include "game/play/RingTile.h"

#include "game/flow/MainGameManager.h"
#include "game/play/WordCirlceController.h"

ENGINE_REFS(RingTile, Letter)

namespace {

// Null both when there is no current card and when the card has no bar.
const WordBarController* CurrentBarOf(const WordCirlceController& circle) {
  const WordItemController* card = circle.CurrentWordItem();
  return card != nullptr ? card->AssociatedWordBarController.Get() : nullptr;
}

}  // namespace

unsigned RingTile::HandledPointerEvents() const {
  return engine::PointerEvents::Down | engine::PointerEvents::Enter | engine::PointerEvents::Up;
}

// A missing link between the tile and the word's record reads as no. A word counts as done by the
// card's matched state or by the record's wordPassed; either one stops a new trace.
bool RingTile::AllowLineDraw() const {
  const WordCirlceController* circle = Letter ? Letter->AssociatedWordCirlceController() : nullptr;
  if (circle == nullptr) return false;
  const WordItemController* card = circle->CurrentWordItem();
  if (card == nullptr || card->WordIsMatched() || circle->LevelIsMatched()) return false;
  const WordBarController* bar = CurrentBarOf(*circle);
  return bar != nullptr && bar->AssociatedSerializedWord && !bar->AssociatedSerializedWord->wordPassed;
}

void RingTile::OnPointerDown(const engine::PointerEvent&) {
  if (!AllowLineDraw()) return;
  const MainGameManager* game = MainGameManager::Instance();
  // In the tutorial a press starts a trace only while AllowLineWord is set; a swipe of the
  // definition bar blocks it at other times too. Without a game controller neither gate applies.
  if (game != nullptr && ((game->PlayingTutorial() && !game->AllowLineWord()) || game->SwipingDifenitionBar())) return;
  // AllowLineDraw has already shown that Letter and its circle are not null.
  Letter->AssociatedWordCirlceController()->PressTile(Letter.Get());
}

void RingTile::OnPointerEnter(const engine::PointerEvent&) {
  WordCirlceController* circle = Letter ? Letter->AssociatedWordCirlceController() : nullptr;
  // The gates are not asked again here: a trace that has begun may go on.
  if (circle == nullptr || !circle->LineIsDrawning() || !Object()->ActiveInHierarchy()) return;
  circle->EnterTile(Letter.Get());
}

void RingTile::OnPointerUp(const engine::PointerEvent&) {
  WordCirlceController* circle = Letter ? Letter->AssociatedWordCirlceController() : nullptr;
  // Not gated either, so a trace can still end if a gate closed while it was being drawn.
  if (circle != nullptr && circle->LineIsDrawning()) circle->ReleaseTile();
}
