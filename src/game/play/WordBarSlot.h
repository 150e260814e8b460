#pragma once
// The word-bar role of a letter tile: an answer slot. It knows its letter but hides it until
// the letter is traced into it, revealed by a hint or shown with its found word. A slot is
// handled through this class by its bar; its state stays on the tile.

#include <string>

#include "game/play/LetterController.h"

class WordCirlceController;

class WordBarSlot {
 public:
  explicit WordBarSlot(LetterController& letter) : letter_(letter) {}

  // Gives the slot its letter and resets its look; the letter stays hidden.
  void SetLeter(const std::string& letter, WordCirlceController* wordCirlceController);
  // This slot receives the traced tile; barClearing says its bar is running a clearing sequence.
  // False when the slot's revealed letter contradicts the tile (the slot flashes wrong): the
  // trace must end.
  bool OnLetterSelected(LetterController* controller, bool barClearing);
  // Reveals this slot's letter for good.
  void ActivateTip(bool playAnimations);
  // Empties the slot, except a revealed one.
  void ClearText();

 private:
  LetterController& letter_;
};
