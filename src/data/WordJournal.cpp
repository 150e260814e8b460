/*
 * Turns stored word records into journal entries, pairing each with the chapter file's record of
 * the same word. BuildJournal walks the played chapters and matches levels by index, while
 * LevelWords takes one given level; both go through AppendLevel, which asks FileRecord for the
 * match. Entries hold copies of the text, so they outlive the records.
 */
#include "data/WordJournal.h"

#include "data/CardClue.h"
#include "platform/base/Text.h"

namespace data {
namespace {

// The file's record of the same word (case aside) in the file's level, or null.
const SerializedWord* FileRecord(const LevelCollection* level, const std::string& word) {
  if (level == nullptr) return nullptr;
  const std::string wanted = engine::text::ToLower(word);
  for (const auto& record : level->words) {
    // The first match wins, and the pointer is good only while the level keeps that record.
    if (record && engine::text::ToLower(record->word) == wanted) return record.get();
  }
  return nullptr;
}

// The entries of a level's words; only the found ones when foundOnly.
void AppendLevel(std::vector<JournalEntry>& entries, const LevelCollection& level, const LevelCollection* fileLevel,
                 std::int32_t chapter, std::int32_t levelNumber, bool foundOnly) {
  for (const auto& record : level.words) {
    if (!record || (foundOnly && !record->wordPassed)) continue;
    const SerializedWord* fileRecord = FileRecord(fileLevel, record->word);
    JournalEntry entry;
    entry.chapter = chapter;
    entry.level = levelNumber;
    entry.word = record->word;
    entry.clue = engine::text::UpperFirst(CardClue(record->defenition));
    // An empty file definition counts as a missing record, so the stored text is used; the clue
    // comes from the stored text either way.
    entry.definition =
        fileRecord != nullptr && !fileRecord->defenition.empty() ? fileRecord->defenition : record->defenition;
    entry.hints = static_cast<std::int32_t>(record->activatedTips.size());
    entries.push_back(std::move(entry));
  }
}

}  // namespace

std::vector<JournalEntry> BuildJournal(const std::vector<std::shared_ptr<Location>>& played,
                                       const FileChapterLookup& fileChapter) {
  std::vector<JournalEntry> entries;
  for (const auto& chapter : played) {
    if (!chapter) continue;
    // Calling an empty std::function would throw, hence the test. Holding file here keeps the raw
    // fileLevel pointers below valid.
    const std::shared_ptr<const Location> file = fileChapter ? fileChapter(chapter->LocationLevelIndex) : nullptr;
    for (std::size_t level = 0; level < chapter->Levels.size(); ++level) {
      // A skipped null level still counts in the numbering: with a null at index 0, the level at
      // index 1 is numbered 2.
      if (!chapter->Levels[level]) continue;
      const LevelCollection* fileLevel =
          file && level < file->Levels.size() ? file->Levels[level].get() : nullptr;
      AppendLevel(entries, *chapter->Levels[level], fileLevel, chapter->LocationLevelIndex + 1,
                  static_cast<std::int32_t>(level) + 1, true);
    }
  }
  return entries;
}

std::vector<JournalEntry> LevelWords(const LevelCollection& level, const LevelCollection* fileLevel,
                                     std::int32_t chapter, std::int32_t levelNumber) {
  std::vector<JournalEntry> entries;
  AppendLevel(entries, level, fileLevel, chapter, levelNumber, false);
  return entries;
}

}  // namespace data
