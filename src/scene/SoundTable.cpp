#include "scene/SoundTable.h"

#include "game/audio/ClipSynthesizer.h"
#include "game/audio/SoundManager.h"

namespace scene {

void SoundTable::Fill(SoundManager& sound) {
  struct Row {
    InteractibleAudioType type;
    const char* clip;
    float volume;
  };
  static constexpr Row kRows[] = {
      {InteractibleAudioType::Sound_2, "hint_sparkle", 1.0f},   // a hint reveals a letter
      {InteractibleAudioType::Sound_3, "letter_click", 1.0f},   // a letter joins or leaves the trace
      {InteractibleAudioType::Sound_4, "word_chime", 1.0f},     // the word is found
      {InteractibleAudioType::Piano_02, "wrong_tone", 1.0f},    // the trace was not the word
      {InteractibleAudioType::Piano_03, "piano_start", 1.0f},   // play begins
      {InteractibleAudioType::Piano_05, "piano_menu", 1.0f},    // back in a menu
      {InteractibleAudioType::Backround, "play_loop", 0.8f},    // under play, looping
  };
  for (const Row& row : kRows) {
    sound.InteractibleSounds.push_back({row.type, game::ClipSynthesizer::Make(row.clip), row.volume, 1.0f});
  }
}

}  // namespace scene
