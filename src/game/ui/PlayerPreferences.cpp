/*
 * Reads the play preferences from the current player's profile at each call and keeps no copy,
 * falling back to defaults when there is no manager or profile.
 */
#include "game/ui/PlayerPreferences.h"

#include "game/flow/MainGameManager.h"
#include "platform/tween/ReducedMotion.h"

namespace game {
namespace {

const data::User* Player() {
  const MainGameManager* game = MainGameManager::Instance();
  return game != nullptr ? game->Player().get() : nullptr;
}

}  // namespace

float CurrentTextScale() {
  const data::User* player = Player();
  // A hand-edited or damaged value never makes text vanish or swamp its box.
  if (player == nullptr || !(player->textScale >= 1.0f && player->textScale <= 1.5f)) return 1.0f;
  return player->textScale;
}

bool TapToSpellOn() {
  const data::User* player = Player();
  return player != nullptr && player->tapToSpell;
}

bool ReduceMotionOn() {
  const data::User* player = Player();
  return player != nullptr && player->reduceMotion;
}

void ApplyMotionPreference() { engine::tween::SetReducedMotion(ReduceMotionOn()); }

}  // namespace game
