// WordCirlceController: the coin counter, the two feedback animations every part of the play screen
// starts (the scale pulse and the colour flash), and the tracing demonstration of the tutorial.
#include <algorithm>

#include "game/flow/MainGameManager.h"
#include "game/play/WordCirlceController.h"
#include "platform/base/Text.h"
#include "platform/core/Routine.h"
#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

namespace {

// Keeps the coin label following the profile's balance and runs the short tween routines the play
// screen uses as feedback. The coin methods read the balance afresh through one helper, which
// gives 0 when there is no game manager or player, and pulse the coin image through the same scale
// routine. The plain Play methods only start a coroutine and hand back its handle. The finger
// demonstration shares its routine handle, finger object and point list with its stop method,
// which clears all three.
std::int32_t ProfileCoins() {
  const MainGameManager* game = MainGameManager::Instance();
  return game != nullptr && game->Player() ? game->Player()->Coins : 0;
}

}  // namespace

void WordCirlceController::SetCoins(std::int32_t coins) {
  Coins = coins;
  if (CoinCount) CoinCount->SetText(std::to_string(coins));
}

void WordCirlceController::CountOneCoin() {
  // The inner max keeps a counter that is already above the balance where it is: 5 shown with 7
  // held gives 6, while 5 shown with 3 held stays 5.
  SetCoins(std::min(Coins + 1, std::max(Coins, ProfileCoins())));
  PlayScaleAnimation(CoinImage, 0.01f, {1, 1, 1}, 0.1f, 0.0f);
}

void WordCirlceController::UpdateCoins() { StartRoutine(UpdateCoinsAsync()); }

engine::Task WordCirlceController::UpdateCoinsAsync() {
  const std::int32_t target = ProfileCoins();
  if (target >= Coins) {
    // Subtracting in 64 bits keeps the difference from overflowing.
    const std::int64_t steps = static_cast<std::int64_t>(target) - Coins;
    for (std::int64_t i = 0; i < steps; ++i) {
      co_await PlayScaleAnimation(CoinImage, 0.01f, {1, 1, 1}, 0.1f, 0.0f);
      SetCoins(ProfileCoins());
    }
  } else {
    // The balance is read again on each pass, so spending during the count is followed too. From
    // 10 down to 7 the label shows 9, 8, 7; the max stops it from dropping below the balance.
    while (Coins != ProfileCoins()) {
      co_await PlayScaleAnimation(CoinImage, 0.01f, {1, 1, 1}, 0.1f, 0.0f);
      SetCoins(std::max(Coins - 1, ProfileCoins()));
    }
  }
  // Writes the label even when no step ran, so the text matches Coins.
  SetCoins(Coins);
}

engine::RoutineHandle WordCirlceController::PlayScaleAnimation(engine::Ref<engine::SceneObject> obj, float time,
                                                               engine::Vector3 originalScale, float strength,
                                                               float delay) {
  return StartRoutine(PlayScaleAnimationAsync(std::move(obj), time, originalScale, strength, delay));
}

engine::Task WordCirlceController::PlayScaleAnimationAsync(engine::Ref<engine::SceneObject> obj, float time,
                                                           engine::Vector3 originalScale, float strength,
                                                           float delay) {
  // The object is tested only after the delay, as it may be gone by then.
  if (delay > 0.0f) co_await engine::Seconds(delay);
  if (!obj) co_return;
  engine::tween::ShakeOptions shake;
  shake.vibrato = 5.0f;
  shake.randomness = 20.0f;
  // Without fade-out the shake can end off scale, so the second half of the time brings the object
  // back to originalScale.
  shake.fadeOut = false;
  const engine::Tween shaking = engine::tween::ShakeScale(obj, time / 2.0f, {strength, strength, strength}, shake);
  while (shaking.IsPlaying()) co_await engine::NextFrame{};
  // This tween is not awaited: a caller awaiting the routine resumes after the delay and the
  // shake, about 0.15 s for a time of 0.3.
  if (obj) engine::tween::Scale(obj, originalScale, time / 2.0f);
}

engine::RoutineHandle WordCirlceController::PlayColorAnimation(engine::Ref<engine::Image> image,
                                                               engine::Color startColor, engine::Color endColor,
                                                               float time) {
  return StartRoutine(PlayColorAnimationAsync(std::move(image), startColor, endColor, time));
}

engine::Task WordCirlceController::PlayColorAnimationAsync(engine::Ref<engine::Image> image, engine::Color startColor,
                                                           engine::Color endColor, float time) {
  co_await engine::NextFrame{};
  if (!image) co_return;
  // The routine ends once the sequence is created, so awaiting its handle does not wait for the
  // flash to finish.
  engine::Sequence::Create()
      .Append(engine::tween::BlendableColor(image, startColor, time / 2.0f))
      .Append(engine::tween::Color(image, endColor, time / 2.0f));
}

void WordCirlceController::PlayFingerSimulation() {
  // Ending an earlier run first keeps a second routine from driving the same finger and points.
  StopFingerSimulation();
  FingerSimulationRoutine = StartRoutine(PlayFingerSimulationAsync());
}

void WordCirlceController::StopFingerSimulation() {
  // The routine is stopped before its finger is destroyed, so it cannot move it afterwards.
  if (FingerSimulationRoutine) {
    FingerSimulationRoutine.Stop();
    FingerSimulationRoutine.Reset();
  }
  if (finger) engine::Destroy(finger);
  finger.Reset();
  fingerPoints.clear();
}

engine::Task WordCirlceController::PlayFingerSimulationAsync() {
  finger = engine::World::Current().CreateObject("Finger");
  std::vector<engine::Ref<LetterController>> chosen;
  if (const WordItemController* card = CurrentWordItem()) {
    const std::u16string word = engine::text::ToLower(engine::text::ToUtf16(card->OriginalWord));
    for (const char16_t letter : word) {
      for (const auto& tile : Letters) {
        if (!tile || !tile->Object()->ActiveSelf() || tile->AssociatedLetter().empty()) continue;
        // A tile serves one letter only, so a word with a double letter takes two different tiles;
        // a letter with no free tile is left out.
        if (std::find(chosen.begin(), chosen.end(), tile) != chosen.end()) continue;
        if (engine::text::ToLower(engine::text::ToUtf16(tile->AssociatedLetter())) != std::u16string(1, letter)) continue;
        chosen.push_back(tile);
        break;
      }
    }
  }
  fingerPoints.clear();
  std::size_t i = 0;
  for (;;) {
    if (i >= chosen.size()) {
      // With fewer than two tiles there is no segment to animate: each pass lasts half a
      // second instead of starting over in the same frame for ever.
      if (chosen.size() < 2) co_await engine::Seconds(0.5f);
      fingerPoints.clear();
      i = 0;
      if (chosen.empty()) continue;
    }
    // Ends the demonstration if a tile or the finger has gone; a finger still there stays until
    // the stop method runs.
    if (!chosen[i] || !finger) co_return;
    // Holds the tiles reached in this pass, and is emptied when the next pass begins.
    fingerPoints.push_back(chosen[i]->Object()->Position());
    finger->SetPosition(chosen[i]->Object()->Position());
    if (i + 1 < chosen.size() && chosen[i + 1]) {
      const engine::Tween step = engine::tween::Move(finger, chosen[i + 1]->Object()->Position(), 0.5f);
      while (step.IsPlaying()) co_await engine::NextFrame{};
    }
    ++i;
  }
}
