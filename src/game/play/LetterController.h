#pragma once
// One letter tile. The same class serves the ring tiles, which the player traces, and the
// answer slots of a word bar, which keep their letter hidden until it is traced, revealed by a
// hint or shown as part of a found word. The ring tiles receive the pointer events.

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
  // True for word-bar slots, false for ring tiles.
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

  // Gives the tile its letter and resets its look; a slot keeps the letter hidden.
  void SetLeter(const std::string& letter, WordCirlceController* wordCirlceController);
  // Letter colour selected or normal.
  void SetSlectedTextColor(bool selected);

  // --- ring role: the tile's pointer handlers ---
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  unsigned HandledPointerEvents() const override;

  // --- slot role ---
  // This slot receives the traced tile; barClearing says its bar is running a clearing sequence.
  // False when the slot's revealed letter contradicts the tile (the slot flashes wrong): the
  // trace must end.
  bool OnLetterSelected(LetterController* controller, bool barClearing);
  // Reveals this slot's letter for good.
  void ActivateTip(bool playAnimations);
  // Empties the slot, except a revealed one.
  void ClearText();

  void RemapRefs(const engine::RefRemap& remap) override;

 private:
  // Whether a trace may start on this tile.
  bool AllowLineDraw() const;

  std::string associatedLetter_;
  engine::Ref<WordCirlceController> associatedWordCirlceController_;
  bool tipActivated_ = false;
  bool doNotClear_ = false;
};
