// LetterController: what a ring tile and an answer slot share; their roles are RingTile.cpp and
// WordBarSlot.cpp.
#include "game/play/LetterController.h"

#include "game/play/WordCirlceController.h"
#include "game/ui/LanguageManager.h"
#include "platform/base/Text.h"

ENGINE_REFS(LetterController, text, BackGroundImage, Coin, associatedWordCirlceController_)

WordCirlceController* LetterController::AssociatedWordCirlceController() const { return associatedWordCirlceController_.Get(); }

// Tiles are reused from word to word, so this undoes what the last one left: the flashed
// background, the coin and the revealed mark. doNotClear_ and sequence are not touched.
void LetterController::SetLeter(const std::string& letter, WordCirlceController* wordCirlceController) {
  if (LanguageManager* language = LanguageManager::Instance()) language->SetLanguageFont(text);
  if (BackGroundImage) BackGroundImage->SetColor(engine::Color::White());
  if (Coin) {
    Coin->SetActive(false);
    // The credit sequence moves the coin away to the counter, so it is brought home here.
    Coin->SetLocalPosition({});
  }
  if (text) text->SetColor(NormalLeterTextColor);
  tipActivated_ = false;
  // The case is kept as given and only the label is upper case, so comparisons elsewhere must fold
  // case.
  associatedLetter_ = letter;
  if (text) text->SetText(engine::text::ToUpper(letter));
  associatedWordCirlceController_ = engine::Ref<WordCirlceController>(wordCirlceController);
}

// Answer slots use the selected colour for a revealed letter.
void LetterController::SetSlectedTextColor(bool selected) {
  if (text) text->SetColor(selected ? SelectedLeterTextColor : NormalLeterTextColor);
}
