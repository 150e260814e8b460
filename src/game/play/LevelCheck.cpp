/*
 * Checks a level against the screen's capacity and returns the first problem found, as text. Each
 * word is matched letter by letter against a copy of the ring.
 */
#include "game/play/LevelCheck.h"

#include <algorithm>

#include "platform/base/Text.h"

std::optional<std::string> LevelCheck::Problem(const data::LevelCollection& level, std::size_t tiles,
                                               std::size_t cards, std::size_t slots) {
  if (level.words.empty()) return "it has no words";
  (void)cards;  // a level with another number of words than cards keeps the cards as they were
  if (level.Letters.empty() || level.Letters.size() > tiles) {
    return "its ring of " + std::to_string(level.Letters.size()) + " letters does not fit " + std::to_string(tiles) +
           " tiles";
  }
  // Both sides are lower-cased UTF-16, so sizes and lookups count code units rather than UTF-8
  // bytes.
  const std::u16string ring = engine::text::ToLower(std::u16string(level.Letters.begin(), level.Letters.end()));
  for (const auto& record : level.words) {
    if (!record) return "it has an empty word record";
    const std::u16string word = engine::text::ToLower(engine::text::ToUtf16(record->word));
    if (word.size() < 2) return "the word \"" + record->word + "\" is shorter than two letters";
    if (word.size() > slots || word.size() > ring.size()) return "the word \"" + record->word + "\" is longer than its ring";
    // A fresh copy for each word lets words share tiles, while blanking used letters stops reuse
    // within one. Ring "tea" refuses "tee": the second "e" finds none left.
    std::u16string free = ring;
    for (const char16_t letter : word) {
      const auto tile = free.find(letter);
      if (tile == std::u16string::npos) return "the word \"" + record->word + "\" needs letters the ring lacks";
      free[tile] = u'\0';
    }
  }
  return std::nullopt;
}
