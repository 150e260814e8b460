/*
 * Fills one definition card from a word record. SetWordItem copies the word, its part of speech
 * and the found flag into the card, cuts the definition down with CardPart, then hands the same
 * record to the card's slot row. The label is written last, from the shortened text.
 */
#include "game/play/WordItemController.h"

#include "game/play/WordCirlceController.h"
#include "game/ui/LanguageManager.h"
#include "platform/base/Text.h"

ENGINE_REFS(WordItemController, WordDefenition, AssociatedWordBarController, associatedWordCirlceController_)

WordCirlceController* WordItemController::AssociatedWordCirlceController() const { return associatedWordCirlceController_.Get(); }

namespace {

// The part of a definition a card shows: the text before the first ";", or the first part that
// has any text when that one is empty, so a card never shows a bare separator.
std::string CardPart(const std::string& defenition) {
  if (defenition.find(';') == std::string::npos) return defenition;
  const std::vector<std::string> parts = engine::text::Split(defenition, ';');
  if (parts.front().find_first_not_of(" \t") != std::string::npos) return parts.front();
  // Only leading blanks are cut here, and a text of blanks alone counts as empty: " ; big cat;pet"
  // gives "big cat".
  for (const std::string& part : parts) {
    const std::string::size_type start = part.find_first_not_of(" \t");
    if (start != std::string::npos) return part.substr(start);
  }
  return {};
}

}  // namespace

void WordItemController::SetWordItem(std::shared_ptr<data::SerializedWord> word,
                                     WordCirlceController* associatedWordCirlceController) {
  // Without a record the card keeps its former word, slots and text.
  if (!word) return;
  if (LanguageManager* language = LanguageManager::Instance()) language->SetLanguageFont(WordDefenition);
  associatedWordCirlceController_ = engine::Ref<WordCirlceController>(associatedWordCirlceController);
  wordIsMatched_ = word->wordPassed;
  OriginalWord = word->word;
  PartOfSpeech = word->partOfSpeech;
  defenition_ = CardPart(word->defenition);
  if (AssociatedWordBarController) {
    // The row gets its word first, because the two calls after it pass none.
    AssociatedWordBarController->SetWordBar(OriginalWord, associatedWordCirlceController, word);
    AssociatedWordBarController->ActivatePlayerTips();
    if (word->wordPassed) AssociatedWordBarController->ShowWholeWord();
  }
  // Only the label gets the capital; Defenition() still returns the text as cut.
  if (WordDefenition) WordDefenition->SetText(engine::text::UpperFirst(defenition_));
}
