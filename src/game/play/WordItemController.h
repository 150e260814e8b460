#pragma once
// One definition card of the play screen: the answer word, the definition shown, and the card's
// own row of answer slots. The game controller reads the card to record progress against the
// right word record.

#include <memory>
#include <string>

#include "data/SerializedWord.h"
#include "platform/core/ComponentOf.h"
#include "platform/core/RefRemap.h"
#include "platform/core/Ref.h"
#include "platform/widgets/Text.h"
#include "game/play/WordBarController.h"

class WordCirlceController;

class WordItemController : public engine::ComponentOf<WordItemController> {
 public:
  // Shows the definition.
  engine::Ref<engine::Text> WordDefenition;
  // The answer word.
  std::string OriginalWord;
  std::string ShufledWord;  // named by the design; unused here
  std::string PartOfSpeech;  // named by the design; unused here (set from the record, read by nothing)
  engine::Ref<WordBarController> AssociatedWordBarController;

  // The definition text shown: the first non-empty part before a ";".
  const std::string& Defenition() const { return defenition_; }
  // Whether this card's word has been found.
  bool WordIsMatched() const { return wordIsMatched_; }
  void SetWordIsMatched(bool matched) { wordIsMatched_ = matched; }
  bool Matching() const { return matching_; }  // named by the design; unused here
  WordCirlceController* AssociatedWordCirlceController() const;

  // Fills the card from a word record: word, definition, slots, stored hints, a found word whole.
  void SetWordItem(std::shared_ptr<data::SerializedWord> word, WordCirlceController* associatedWordCirlceController);

  void RemapRefs(const engine::RefRemap& remap) override;

 private:
  std::string defenition_;
  bool wordIsMatched_ = false;
  bool matching_ = false;
  engine::Ref<WordCirlceController> associatedWordCirlceController_;
};
