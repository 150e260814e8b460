// WordCirlceController: a minimal stand-in for putting a level on screen and rolling it out, so
// the menus can start and leave levels before the ring's own set-up and roll-out exist. The
// cards take the level's words in order; the roll-out only takes its time.
#include "game/play/WordCirlceController.h"

#include "platform/core/Routine.h"

void WordCirlceController::SetWordCirle(std::shared_ptr<data::LevelCollection> level, bool) {
  SetCurrentLevel(level);
  currentWordItem_ = {};
  if (!level) return;
  for (std::size_t i = 0; i < WordItems.size(); ++i) {
    const auto& card = WordItems[i];
    if (!card) continue;
    const auto record = i < level->words.size() ? level->words[i] : nullptr;
    card->OriginalWord = record ? record->word : std::string();
    card->SetWordIsMatched(record && record->wordPassed);
    if (card->AssociatedWordBarController) card->AssociatedWordBarController->AssociatedSerializedWord = record;
    if (!currentWordItem_ && record && !record->wordPassed) currentWordItem_ = card;
  }
  if (!currentWordItem_ && !WordItems.empty()) currentWordItem_ = WordItems.front();
}

engine::Task WordCirlceController::RolloutWord(float speed) { co_await engine::Seconds(speed); }
