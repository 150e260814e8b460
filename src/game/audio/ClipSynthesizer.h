#pragma once
// Makes the game's sounds from nothing but arithmetic, so the game has real sound with no
// asset files: short effects ("click", "success", "fail", "coin", "pop", "swipe") and two
// seamless music loops ("music_menu", "music_play"). The same name always gives the same
// samples.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace game {

class ClipSynthesizer {
 public:
  static constexpr int kSampleRate = 44100;

  // Every name Make knows, effects first.
  static const std::vector<std::string>& Names();
  // The clip of that name (mono, kSampleRate), or null for an unknown name.
  static std::shared_ptr<const engine::AudioClip> Make(std::string_view name);
};

}  // namespace game
