#pragma once
// Makes the game's sounds from nothing but arithmetic, so the game has real sound with no
// asset files: four short effects (a letter click, a hint sparkle, a found-word chime, a soft
// wrong-answer tone), two piano tunes and a seamless background loop for play. The same name
// always gives the same samples; each clip is made once per process and then shared.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace game {

class ClipSynthesizer {
 public:
  static constexpr int kSampleRate = 44100;

  // Every name Make knows: the effects, then the tunes, then the loop.
  static const std::vector<std::string>& Names();
  // True for the clips made to repeat without a seam.
  static bool IsLoop(std::string_view name);
  // The clip of that name (mono, kSampleRate), or null for an unknown name. Its samples are made
  // on a worker thread; reading them waits for it.
  static std::shared_ptr<const engine::AudioClip> Make(std::string_view name);
  // The samples of that name made anew on this thread (none for an unknown name).
  static std::vector<float> Render(std::string_view name);
};

}  // namespace game
