/*
 * Fills one definition card from a word record and hands the same record on to the card's row of
 * slots. A null record leaves the card as it was.
 */
#include "game/play/WordItemController.h"

#include "data/CardClue.h"

#include "game/play/WordCirlceController.h"
#include "game/ui/LanguageManager.h"
#include "platform/base/Text.h"

ENGINE_REFS(WordItemController, WordDefenition, AssociatedWordBarController, associatedWordCirlceController_)

WordCirlceController* WordItemController::AssociatedWordCirlceController() const { return associatedWordCirlceController_.Get(); }

void WordItemController::SetWordItem(std::shared_ptr<data::SerializedWord> word,
                                     WordCirlceController* associatedWordCirlceController) {
  if (!word) return;
  if (LanguageManager* language = LanguageManager::Instance()) language->SetLanguageFont(WordDefenition);
  associatedWordCirlceController_ = engine::Ref<WordCirlceController>(associatedWordCirlceController);
  // A copy of the record's flag: SetWordIsMatched later changes the card alone, so the record has
  // to be updated separately.
  wordIsMatched_ = word->wordPassed;
  OriginalWord = word->word;
  PartOfSpeech = word->partOfSpeech;
  defenition_ = data::CardClue(word->defenition);
  if (AssociatedWordBarController) {
    // The bar gets its word before the stored tips and the whole word are asked for, since both
    // act on that word's slots.
    AssociatedWordBarController->SetWordBar(OriginalWord, associatedWordCirlceController, word);
    AssociatedWordBarController->ActivatePlayerTips();
    if (word->wordPassed) AssociatedWordBarController->ShowWholeWord();
  }
  if (WordDefenition) WordDefenition->SetText(engine::text::UpperFirst(defenition_));
}
