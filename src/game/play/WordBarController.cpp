// WordBarController: a card's answer slots. It calls up into the game controller only for what
// the controller owns (the profile's coins and progress, the hint popup); the controller never
// calls back into a bar.
#include "game/play/WordBarController.h"

#include <algorithm>
#include <string>

#include "game/flow/MainGameManager.h"
#include "game/play/WordBarSlot.h"
#include "game/play/WordCirlceController.h"
#include "game/audio/SoundManager.h"
#include "platform/base/Text.h"
#include "platform/core/Routine.h"
#include "platform/tween/Tweens.h"

ENGINE_REFS(WordBarController, Letters, LetterContainer, associatedWordCirlceController_)

WordCirlceController* WordBarController::AssociatedWordCirlceController() const { return associatedWordCirlceController_.Get(); }

namespace {

// The row is made for eight slots, 100 units apart, centred on the container.
constexpr int kRowSlots = 8;
// Slot i rests at 100 * i - 350, so slots 0 to 7 run from -350 to 350.
constexpr float kSlotPitch = 100.0f;
constexpr float kFirstSlotX = -350.0f;
// Right of every resting place, so the slots slide in leftwards.
constexpr float kSlotStartX = 1000.0f;

// Silent when there is no sound manager or no slider to read.
float EffectsVolume() {
  const SoundManager* sound = SoundManager::Instance();
  return sound != nullptr && sound->EffectsSlider ? sound->EffectsSlider->Value() : 0.0f;
}

// SetWordBar switches off the slots a word does not use, so being active is what marks a slot as
// part of the word.
bool Shown(const engine::Ref<LetterController>& slot) { return slot && slot->Object()->ActiveSelf(); }

}  // namespace

// Stored hints are not applied here. SetLeter drops the revealed marks, so ActivatePlayerTips has
// to come after this call, not before it.
void WordBarController::SetWordBar(const std::string& originalWord, WordCirlceController* wordCirlceController,
                                   std::shared_ptr<data::SerializedWord> serializedWord) {
  AssociatedSerializedWord = std::move(serializedWord);
  associatedWordCirlceController_ = engine::Ref<WordCirlceController>(wordCirlceController);
  originalWord_ = originalWord;
  const std::u16string word = engine::text::ToUtf16(originalWord);
  const int n = static_cast<int>(word.size());
  if (LetterContainer) {
    const engine::Vector3 at = LetterContainer->LocalPosition();
    // Half a pitch for each unused slot. With 5 letters the shift is 3 * 50 = 150, and slots
    // resting at -350 to 50 appear at -200 to 200.
    LetterContainer->SetLocalPosition({static_cast<float>(kRowSlots - n) * 50.0f, at.y, 0.0f});
  }
  // The whole row is parked and hidden first, or a shorter word would leave the last word's extra
  // slots on show.
  for (const auto& slot : Letters) {
    if (!slot) continue;
    slot->Object()->SetLocalPosition({kSlotStartX, 0.0f, 0.0f});
    slot->Object()->SetActive(false);
  }
  // A word longer than the row shows its first slots only; the level check refuses such levels.
  const int shown = std::min(n, static_cast<int>(Letters.size()));
  for (int i = 0; i < shown; ++i) {
    const auto& slot = Letters[static_cast<std::size_t>(i)];
    if (!slot) continue;
    slot->Object()->SetActive(true);
    const std::string letter = engine::text::ToUtf8(word.substr(static_cast<std::size_t>(i), 1));
    WordBarSlot(*slot).SetLeter(letter, wordCirlceController);
    // Each slot takes a tenth of a second longer than the one before, 0.25 s for slot 0 and 0.95 s
    // for slot 7, so the letters settle from left to right.
    engine::tween::LocalMove(engine::Ref<engine::SceneObject>(slot->Object()),
                             {kSlotPitch * static_cast<float>(i) + kFirstSlotX, 0.0f, 0.0f},
                             static_cast<float>(i) / 10.0f + 0.25f);
  }
}

// An index outside the row, or a missing slot, counts as fitting. Only a revealed letter that
// differs from the tile gives false.
bool WordBarController::LetterSelected(LetterController* letter, int index) {
  bool fits = true;
  if (index >= 0 && index < static_cast<int>(Letters.size()) && Letters[static_cast<std::size_t>(index)]) {
    fits = WordBarSlot(*Letters[static_cast<std::size_t>(index)]).OnLetterSelected(letter, clearingWordBar_);
  }
  // The trace can step back, so whatever stands after its end is emptied: index 1 empties slots 2
  // and up, index -1 empties the whole row. This happens even when the tile did not fit.
  for (std::size_t i = static_cast<std::size_t>(std::max(index + 1, 0)); i < Letters.size(); ++i) {
    if (Letters[i]) WordBarSlot(*Letters[i]).ClearText();
  }
  return fits;
}

// Only one sequence runs per bar. A stopped one never reaches the lines that lower
// clearingWordBar_; the new one raises the flag itself and lowers it at its own end.
void WordBarController::ClearWordBarLetters(engine::Color color, bool doClear) {
  if (ClearingBarRoutine) {
    ClearingBarRoutine.Stop();
    ClearingBarRoutine.Reset();
  }
  ClearingBarRoutine = StartRoutine(ClearWordBarLettersAsync(color, doClear));
}

engine::Task WordBarController::ClearWordBarLettersAsync(engine::Color color, bool doClear) {
  // Drops marks that a sequence stopped halfway may have left; a stale one would keep a wrong
  // letter in its slot.
  for (const auto& slot : Letters) {
    if (slot) slot->SetDoNotClear(false);
  }
  // From here on LetterSelected tells the slots that a clearing runs, and a slot that takes a
  // letter marks itself to be spared.
  clearingWordBar_ = true;
  co_await engine::Seconds(0.25f);
  engine::Tween lastCoinFlight;
  for (const auto& slot : Letters) {
    // Read again for each slot, because the wait below hands control back to the game and the
    // circle may be gone afterwards.
    WordCirlceController* circle = AssociatedWordCirlceController();
    if (!slot || circle == nullptr) continue;
    circle->PlayColorAnimation(slot->BackGroundImage, color, engine::Color::White(), 0.25f);
    // Waiting for the scale animation is what makes the slots go one after another. The slot
    // itself is tested again after the wait.
    co_await circle->PlayScaleAnimation(engine::Ref<engine::SceneObject>(slot->Object()), 0.05f, {5, 5, 5}, 2.0f, 0.0f);
    if (!slot) continue;
    if (doClear) {
      // The player has already traced a new letter into this slot, so it is kept. The mark counts
      // for one pass only.
      if (slot->DoNotClear()) {
        slot->SetDoNotClear(false);
      } else {
        WordBarSlot(*slot).ClearText();
      }
    } else if (slot->Object()->ActiveSelf()) {
      if (slot->Coin) slot->Coin->SetActive(true);
      slot->SetSlectedTextColor(false);
      if (slot->BackGroundImage) {
        circle->PlayColorAnimation(slot->BackGroundImage, slot->BackGroundImage->GetColor(), slot->MatchedColor, 0.25f);
      }
      if (slot->Coin && circle->CoinImage) {
        // Overwritten by each coin in turn, so after the loop it holds the last flight.
        lastCoinFlight = engine::tween::Move(slot->Coin, circle->CoinImage->Position(), 0.5f);
      }
      // The word's coins were paid and saved when it was accepted; the counter catches up here.
      circle->CountOneCoin();
    }
  }
  if (doClear) {
    clearingWordBar_ = false;
    co_return;
  }
  // The last coin sent is the one of the word's last slot; its flight ends on the coin icon.
  co_await lastCoinFlight;
  // The coins rest on the icon for half a second, then are hidden together.
  co_await engine::Seconds(0.5f);
  for (const auto& slot : Letters) {
    if (slot && slot->Coin) slot->Coin->SetActive(false);
  }
  clearingWordBar_ = false;
}

// Counts visible slots rather than letters, so a word longer than the row counts only the slots it
// has.
std::int32_t WordBarController::ShownSlotCount() const {
  return static_cast<std::int32_t>(std::count_if(Letters.begin(), Letters.end(), Shown));
}

// The popup is closed before the balance is tested, so it goes away even when the hint cannot be
// paid for.
void WordBarController::ActivateTip() {
  if (originalWord_.empty()) return;
  MainGameManager* game = MainGameManager::Instance();
  if (game != nullptr && game->BuyTipPopup() && game->BuyTipPopup()->ActiveSelf()) game->HidePopup(game->BuyTipPopup());
  if (game == nullptr || !game->Player()) return;
  // A balance equal to the price is enough and leaves zero.
  if (game->Player()->Coins - MainGameManager::HintPrice < 0) return;
  // Hints go from left to right: the first visible slot not yet revealed is taken.
  const auto hidden = std::find_if(Letters.begin(), Letters.end(),
                                   [](const auto& slot) { return Shown(slot) && !slot->TipActivated(); });
  if (hidden != Letters.end()) {
    WordBarSlot(**hidden).ActivateTip(true);
    if (SoundManager* sound = SoundManager::Instance()) {
      sound->PlaySound(InteractibleAudioType::Sound_2, 0.0f, 0.0f, EffectsVolume(), false, 0);
    }
    // Charged only inside this branch: when the whole word is already revealed the player pays
    // nothing, though the progress below is still written.
    game->AddCoins(-MainGameManager::HintPrice);
    if (WordCirlceController* circle = AssociatedWordCirlceController()) circle->StartRoutine(circle->UpdateCoinsAsync());
  }
  // Rebuilt from the slots after the new reveal, not appended to the stored list. With slots 0 and
  // 1 revealed it is {0, 1}.
  std::vector<std::int32_t> revealed;
  for (std::size_t i = 0; i < Letters.size(); ++i) {
    if (Shown(Letters[i]) && Letters[i]->TipActivated()) revealed.push_back(static_cast<std::int32_t>(i));
  }
  game->UpdateProgress(AssociatedSerializedWord, false, std::move(revealed));
}

// Looks only at positions below the number of stored hints. That fits the way ActivateTip reveals
// from the left: two hints are stored as {0, 1} and restore slots 0 and 1. Nothing is charged.
void WordBarController::ActivatePlayerTips() {
  if (!AssociatedSerializedWord) return;
  const auto& stored = AssociatedSerializedWord->activatedTips;
  for (std::size_t i = 0; i < stored.size() && i < Letters.size(); ++i) {
    if (std::find(stored.begin(), stored.end(), static_cast<std::int32_t>(i)) != stored.end() && Shown(Letters[i])) {
      WordBarSlot(*Letters[i]).ActivateTip(false);
    }
  }
}

// Uses the hint path, so the slots also count as revealed and a later ClearText keeps their
// letters. The normal colour must be set after ActivateTip, which sets the selected one.
void WordBarController::ShowWholeWord() {
  for (const auto& slot : Letters) {
    if (!Shown(slot)) continue;
    WordBarSlot(*slot).ActivateTip(false);
    slot->SetSlectedTextColor(false);
    if (slot->BackGroundImage) slot->BackGroundImage->SetColor(slot->MatchedColor);
  }
}
