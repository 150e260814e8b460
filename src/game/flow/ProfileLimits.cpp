/*
 * Measures a profile against fixed ceilings and returns the first one it breaks as a phrase for a
 * message, or nullopt when it keeps within them. It changes nothing. List sizes are tested from
 * the outside in, so the nested loops walk only lists already found short enough.
 */
#include "game/flow/ProfileLimits.h"

#include "platform/base/Text.h"

namespace game {

std::optional<std::string> ProfileLimits::Excess(const data::User& user, std::optional<std::size_t> chapters) {
  // Counted in UTF-16 units, so a character outside the basic plane counts as two.
  if (engine::text::ToUtf16(user.Name).size() > kMaxNameCharacters) return "a name of over " + std::to_string(kMaxNameCharacters) + " characters";
  // A count equal to the limit passes: with 12 chapters in the file, 12 are accepted and 13
  // refused.
  const std::size_t chapterLimit = chapters.value_or(kChaptersWithoutAFile);
  if (user.ProgressedLocations.size() > chapterLimit) {
    return std::to_string(user.ProgressedLocations.size()) + " chapters where the chapter file has " +
           std::to_string(chapterLimit);
  }
  if (user.ActivetedTipIndexes.size() > kMaxSlotsPerWord) return "more hints than a card has slots";
  for (const auto& chapter : user.ProgressedLocations) {
    if (!chapter) continue;
    if (chapter->Levels.size() > kMaxLevelsPerChapter) return "a chapter of " + std::to_string(chapter->Levels.size()) + " levels";
    for (const auto& level : chapter->Levels) {
      if (!level) continue;
      if (level->words.size() > kMaxWordsPerLevel) return "a level of " + std::to_string(level->words.size()) + " words";
      for (const auto& word : level->words) {
        if (word && word->activatedTips.size() > kMaxSlotsPerWord) return "more hints than a card has slots";
      }
    }
  }
  return std::nullopt;
}

}  // namespace game
