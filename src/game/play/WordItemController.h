#pragma once
// One definition card of the play screen: the answer word and its slots. The game controller
// reads the card on show to record progress against the right word record.

#include <string>

#include "platform/core/ComponentOf.h"
#include "platform/core/RefRemap.h"
#include "platform/core/Ref.h"
#include "game/play/WordBarController.h"

class WordItemController : public engine::ComponentOf<WordItemController> {
 public:
  std::string OriginalWord;
  engine::Ref<WordBarController> AssociatedWordBarController;

  // Whether this card's word has been found.
  bool WordIsMatched() const { return wordIsMatched_; }
  void SetWordIsMatched(bool matched) { wordIsMatched_ = matched; }

  void RemapRefs(const engine::RefRemap& remap) override;

 private:
  bool wordIsMatched_ = false;
};
