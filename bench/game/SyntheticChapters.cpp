/*
 * Builds the chapter tree in nested loops from fixed values alone, so equal flags give equal
 * content, and each call allocates fresh objects that a caller may change without touching another
 * result.
 */
#include "SyntheticChapters.h"

#include <array>
#include <string>

namespace bench {

std::shared_ptr<data::LocationCollection> SyntheticChapters(bool progressed) {
  // Ring sizes of a chapter's nine levels, in play order.
  constexpr std::array<int, 9> kRingSizes{5, 6, 6, 6, 7, 7, 7, 8, 8};
  auto file = std::make_shared<data::LocationCollection>();
  for (int chapter = 0; chapter < 9; ++chapter) {
    auto location = std::make_shared<data::Location>();
    location->LocationLevelIndex = chapter;
    for (int level = 0; level < 9; ++level) {
      auto ring = std::make_shared<data::LevelCollection>();
      ring->MaxLetterCount = kRingSizes[static_cast<std::size_t>(level)];
      for (int letter = 0; letter < ring->MaxLetterCount; ++letter)
        ring->Letters.push_back(static_cast<char16_t>(u'a' + letter));
      for (int word = 0; word < 3; ++word) {
        auto record = std::make_shared<data::SerializedWord>();
        // Each word is a prefix one letter shorter than the last, so the ring can spell it: a ring
        // of 5 gives abcde, abcd and abc. The source text has eight letters, enough for the
        // largest ring.
        record->word = std::string("abcdefgh").substr(0, static_cast<std::size_t>(ring->MaxLetterCount - word));
        record->defenition = "a made-up definition of a word; with a second part that reads like a dictionary's";
        record->partOfSpeech = "noun";
        if (progressed) {
          record->wordPassed = true;
          // Both positions exist even in the shortest word, abc.
          record->activatedTips = {0, 2};
        }
        ring->words.push_back(record);
      }
      location->Levels.push_back(ring);
    }
    file->Locations.push_back(location);
  }
  return file;
}

}  // namespace bench
