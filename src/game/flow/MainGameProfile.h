#pragma once
// The game controller's profile: the player's profile itself (stored whole under "Player") and
// the last level whose reward was paid, so a reward is never paid twice. It holds no scene
// references. The routines that change and store it are the controller's own
// (MainGameManagerProfile.cpp).

#include <cstdint>
#include <memory>

#include "data/LevelCollection.h"
#include "data/User.h"

struct MainGameProfile {
  // The profile; null until start-up has read or made it.
  std::shared_ptr<data::User> Player;
  // The last level whose reward was paid, and how much of it.
  std::shared_ptr<data::LevelCollection> PaidRewardLevel;
  std::int32_t PaidReward = 0;
};
