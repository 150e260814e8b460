// WordCirlceController: presses and releases of ring tiles, for tracing and for tap to spell.
// A tap adds its tile exactly as entering it during a trace would, so the word is checked,
// matched or refused by the same rules and at the same moments.
#include <algorithm>
#include <cmath>
#include <utility>

#include "game/play/WordCirlceController.h"
#include "game/ui/PlayerPreferences.h"
#include "platform/core/Camera.h"
#include "platform/core/Input.h"

void WordCirlceController::PressTile(LetterController* controller) {
  if (controller == nullptr) return;
  tilePress_ = engine::Input::Current().PressCount();
  // A press on a tile during an attempt first enters it; that entry may have added or stepped back.
  const bool entered = enteredPress_ == tilePress_ && enteredTile_.Get() == controller && enteredChanged_;
  const bool tapping = game::TapToSpellOn() && lineIsDrawning && passedLetters_ && !passedLetters_->empty();
  if (!entered && tapping && passedLetters_->back().Get() == controller) {
    TakeOffLastLetter();
  } else if (!entered) {
    SetLineIsDrawning(true);
    AddPassedLetter(controller);
  }
  tilesAtPress_ = passedLetters_ ? passedLetters_->size() : 0;
}

void WordCirlceController::EnterTile(LetterController* controller) {
  enteredPress_ = engine::Input::Current().PressCount();
  enteredTile_ = engine::Ref<LetterController>(controller);
  const auto end = [this] {
    const bool none = !passedLetters_ || passedLetters_->empty();
    return std::make_pair(none ? 0 : passedLetters_->size(), none ? nullptr : passedLetters_->back().Get());
  };
  const auto before = end();
  AddPassedLetter(controller);
  enteredChanged_ = end() != before;
}

void WordCirlceController::ReleaseTile() {
  const bool tapped = passedLetters_ && passedLetters_->size() == tilesAtPress_;
  if (game::TapToSpellOn() && tapped) return;
  SetLineIsDrawning(false);
}

void WordCirlceController::TakeOffLastLetter() {
  auto& passed = *passedLetters_;
  if (passed.back()) passed.back()->SetSlectedTextColor(false);
  passed.pop_back();
  if (passed.empty()) {
    // Nothing is left to check or refuse: the attempt simply closes.
    lineIsDrawning = false;
    if (WordBarController* bar = CurrentWordBar()) bar->LetterSelected(nullptr, -1);
    return;
  }
  LetterController* last = passed.back().Get();
  if (WordBarController* bar = CurrentWordBar()) bar->LetterSelected(last, static_cast<int>(passed.size()) - 1);
  PlayScaleAnimation(engine::Ref<engine::SceneObject>(last->Object()), 0.3f, {1, 1, 1}, 0.25f, 0.0f);
}

void WordCirlceController::EndTapAttemptOnPressOffRing() {
  const engine::Input& input = engine::Input::Current();
  const std::int64_t presses = input.PressCount();
  if (presses == pressesSeen_) return;
  pressesSeen_ = presses;
  if (!lineIsDrawning || presses == tilePress_ || !game::TapToSpellOn() || !Pivot) return;
  // The ring is the circle through the outer edges of its tiles.
  const engine::Vector3 centre = Pivot->Position();
  float ring = 0.0f;
  for (const auto& tile : MixedLetters) {
    if (!tile || !tile->Object()->ActiveInHierarchy()) continue;
    const engine::Vector3 at = tile->Object()->Position();
    const float reach = tile->Object()->Size().x * tile->Object()->LossyScale().x / 2.0f;
    ring = std::max(ring, std::hypot(at.x - centre.x, at.y - centre.y) + reach);
  }
  const engine::Vector2 screen = input.LastPressPosition();
  const engine::Vector3 press = engine::Camera::Main().ScreenToWorld({screen.x, screen.y, 0.0f});
  if (std::hypot(press.x - centre.x, press.y - centre.y) > ring) SetLineIsDrawning(false);
}
