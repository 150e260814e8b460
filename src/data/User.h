#pragma once
// The player's profile as stored under "Player". A record read from text starts from these
// zero values; the values of a brand-new player (name, coins, volumes) are set by the game when
// nothing is stored. Progressed chapters are the same objects the loaded chapter file holds.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/Location.h"

#include "platform/base/JsonRecord.h"

namespace data {

struct User {
  std::string Name;
  std::int32_t LastWordIndex = 0;                   // kept for the record format
  std::vector<std::int32_t> ActivetedTipIndexes;    // kept for the record format
  std::int32_t Coins = 0;
  float MusicVolume = 0.0f;
  float SoundVolume = 0.0f;
  bool AllowVibration = false;
  std::vector<std::shared_ptr<Location>> ProgressedLocations;
  bool tutorialWatched = false;
  std::string gender;
  std::string age;
  // Ways of playing added later: a profile stored before them lacks these keys and reads the
  // defaults below, which play as the game always did.
  bool tapToSpell = false;    // tapping tiles spells a word, beside tracing it
  float textScale = 1.0f;     // 1, 1.25 or 1.5: cards, popups and menus scale their text
  bool reduceMotion = false;  // roll-ins, jumps and shakes become short fades
};

ENGINE_RECORD(User, Name, LastWordIndex, ActivetedTipIndexes, Coins, MusicVolume, SoundVolume, AllowVibration,
              ProgressedLocations, tutorialWatched, gender, age, tapToSpell, textScale, reduceMotion)

}  // namespace data
