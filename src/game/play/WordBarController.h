#pragma once
// The answer slots of one definition card, one per letter of its word. Traced letters jump into
// the slots; a wrong trace flashes and empties them one by one; a found word turns them to their
// matched colour and sends a coin per letter to the counter. Hints reveal slots for good.

#include <memory>
#include <string>
#include <vector>

#include "data/SerializedWord.h"
#include "platform/core/ComponentOf.h"
#include "platform/core/Math.h"
#include "platform/core/RefRemap.h"
#include "platform/core/Ref.h"
#include "platform/core/RoutineHandle.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Task.h"
#include "game/play/LetterController.h"

class WordCirlceController;

class WordBarController : public engine::ComponentOf<WordBarController> {
 public:
  // The slots, left to right, children of LetterContainer.
  std::vector<engine::Ref<LetterController>> Letters;
  // The row, shifted sideways so the used slots are centred.
  engine::Ref<engine::SceneObject> LetterContainer;
  engine::RoutineHandle ClearingBarRoutine;

  WordCirlceController* AssociatedWordCirlceController() const;
  const std::string& OriginalWord() const { return originalWord_; }
  // A clearing or credit sequence is running.
  bool ClearingWordBar() const { return clearingWordBar_; }
  // The record whose word these slots spell; null until a level is set up.
  std::shared_ptr<data::SerializedWord> AssociatedSerializedWord;

  // Prepares the row for a word: slots slide in from the right.
  void SetWordBar(const std::string& originalWord, WordCirlceController* wordCirlceController,
                  std::shared_ptr<data::SerializedWord> serializedWord);
  // The traced tile now stands at position index of the trace: its slot takes it and the later
  // slots empty. False when a revealed letter contradicts the tile: the trace must end.
  bool LetterSelected(LetterController* letter, int index);
  // Starts the clearing sequence (doClear) or the credit sequence, flashing color.
  void ClearWordBarLetters(engine::Color color, bool doClear);
  // The slots the word shows: a found word pays a coin for each.
  std::int32_t ShownSlotCount() const;
  // Buys one hint for this word.
  void ActivateTip();
  // Restores the stored hints without animation.
  void ActivatePlayerTips();
  // Shows a found word.
  void ShowWholeWord();

  void RemapRefs(const engine::RefRemap& remap) override;

 private:
  engine::Task ClearWordBarLettersAsync(engine::Color color, bool doClear);

  engine::Ref<WordCirlceController> associatedWordCirlceController_;
  std::string originalWord_;
  bool clearingWordBar_ = false;
};
