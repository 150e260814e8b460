/*
 * Settles the language code; an option other than "en" or "ru" is ignored.
 */
#include "scene/GameOptions.h"

namespace scene {

std::string GameOptions::LanguageCode() const {
  if (language == "en" || language == "ru") return language;
  const std::string configured = GLOSSRING_DEFAULT_LANGUAGE;
  return configured == "ru" ? "ru" : "en";
}

}  // namespace scene
