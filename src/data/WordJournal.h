#pragma once
// The word journal: every word a player has found, read from the stored profile's chapters
// (in the order they were first played, levels in order, words as the level holds them) with
// the clue its card showed and the full definition of the chapter file's record. A found word
// whose record the chapter file no longer has keeps the definition stored with it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/Location.h"

namespace data {

struct JournalEntry {
  std::int32_t chapter = 0;  // 1-based, as the menus number them
  std::int32_t level = 0;    // 1-based within its chapter
  std::string word;
  std::string clue;
  std::string definition;
  std::int32_t hints = 0;  // letters bought for it
};

// The chapter file's chapter of that index, or null when the file has none.
using FileChapterLookup = std::function<std::shared_ptr<const Location>(std::int32_t locationLevelIndex)>;

std::vector<JournalEntry> BuildJournal(const std::vector<std::shared_ptr<Location>>& played,
                                       const FileChapterLookup& fileChapter);

// Every word of one level, found or not, in the level's order; fileLevel (may be null) is the
// chapter file's level of the same place, whose records give the definitions.
std::vector<JournalEntry> LevelWords(const LevelCollection& level, const LevelCollection* fileLevel,
                                     std::int32_t chapter, std::int32_t levelNumber);

}  // namespace data
