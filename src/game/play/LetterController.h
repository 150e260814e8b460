#pragma once
// One letter tile: its letter, its label and background, its colours, and the state a word-bar
// slot keeps. The tile plays one of two roles, each a class of its own: a ring tile takes the
// pointer and traces (RingTile), an answer slot receives traced letters and hints (WordBarSlot).

#include <string>

#include "platform/core/ComponentOf.h"
#include "platform/core/Math.h"
#include "platform/core/RefRemap.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

class WordCirlceController;

class LetterController : public engine::ComponentOf<LetterController> {
 public:
  // Shows the letter, upper case.
  engine::Ref<engine::Text> text;
  // The tile's background; its colour flashes.
  engine::Ref<engine::Image> BackGroundImage;
  // A slot's coin, sent to the coin counter when its word is found; may be absent.
  engine::Ref<engine::SceneObject> Coin;
  engine::Color NormalLeterTextColor = engine::Color::Black();
  engine::Color SelectedLeterTextColor = engine::Color::Black();
  engine::Color MatchedColor = engine::Color::White();
  // True for word-bar slots, false for ring tiles. Named by the design; unused here: the role is
  // the class that holds the tile (RingTile, WordBarSlot), not a flag read at every call.
  bool IsWordBarLetter = false;
  // The slot's letter-jump animation.
  engine::Sequence sequence;

  // The letter as given to SetLeter (one character, case as in the level data).
  const std::string& AssociatedLetter() const { return associatedLetter_; }
  WordCirlceController* AssociatedWordCirlceController() const;
  // The slot's letter was revealed by a hint (or shown as part of a found word).
  bool TipActivated() const { return tipActivated_; }
  // The slot was refilled while its bar was being cleared.
  bool DoNotClear() const { return doNotClear_; }
  void SetDoNotClear(bool value) { doNotClear_ = value; }

  // Gives the tile its letter and resets its look (a slot then hides it: WordBarSlot::SetLeter).
  void SetLeter(const std::string& letter, WordCirlceController* wordCirlceController);
  // Letter colour selected or normal.
  void SetSlectedTextColor(bool selected);

  void RemapRefs(const engine::RefRemap& remap) override;

 private:
  // The slot role reveals the letter; nothing else sets it.
  friend class WordBarSlot;

  std::string associatedLetter_;
  engine::Ref<WordCirlceController> associatedWordCirlceController_;
  bool tipActivated_ = false;
  bool doNotClear_ = false;
};
