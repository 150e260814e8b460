#pragma once
// What the command line decides about the game's scene: the build language and a chapter file
// that replaces the shipped one of that language.

#include <string>

#include "game/ui/StoreNotice.h"

namespace scene {

struct GameOptions {
  std::string language;  // "en" or "ru"; empty: the build's default language
  std::string chapters;  // empty: the shipped chapter file of the language
  StoreNotice storeNotice = StoreNotice::None;  // told once over the first screen

  // The language code in force: the option, else the build's default ("en" unless configured).
  std::string LanguageCode() const;
};

}  // namespace scene
