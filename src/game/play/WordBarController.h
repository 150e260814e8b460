#pragma once
// The answer slots of one definition card. For now it carries only the word record the card
// answers; the game controller reads it to place analytics events within the level.

#include <memory>

#include "data/SerializedWord.h"
#include "platform/core/ComponentOf.h"

class WordBarController : public engine::ComponentOf<WordBarController> {
 public:
  // The record whose word these slots spell; null until a level is set up.
  std::shared_ptr<data::SerializedWord> AssociatedSerializedWord;
};
