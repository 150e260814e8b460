#pragma once
// A level: the letters of the ring and the words spelled from them. The acceptance rule here is
// what every generated level obeys: each word can be traced from Letters using each tile once,
// and the ring never grows past MaxLetterCount. Words are shared records, never copies.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/SerializedWord.h"
#include "platform/base/JsonRecord.h"

namespace data {

struct LevelCollection {
  std::int32_t MaxLetterCount = 0;
  std::vector<char16_t> Letters;  // UTF-16 code units, one per ring tile
  std::vector<std::shared_ptr<SerializedWord>> words;

  // True when every word is found; a level without words counts as matched.
  bool LevelIsMatched() const;
  // True when some record's word equals word exactly (case-sensitive).
  bool HasSameWord(std::string_view word) const;
  // Adds the record when the acceptance rule lets it in; true when added. Null is refused.
  bool AddWordToCollection(const std::shared_ptr<SerializedWord>& word);
  // Same, with the record's word already in UTF-16 (the generator converts each word once).
  bool AddWordToCollection(const std::shared_ptr<SerializedWord>& word, std::u16string_view word16);

  // The two halves of AddWordToCollection, for a caller with a further test between them:
  // whether the rule lets word in (the level stays as it is), and the tiles it would add.
  bool Admits(const SerializedWord& word, std::u16string_view word16, std::u16string& newTiles) const;
  // Adds a word Admits let in, with the tiles it gave (for a first word: the whole ring).
  void Take(const std::shared_ptr<SerializedWord>& word, std::u16string_view newTiles);
};

// Letters are written as one-character strings ("к", "о", "т"), which read well in a chapter
// file; reading also takes their UTF-16 code units as numbers.
ENGINE_RECORD(LevelCollection, MaxLetterCount, Letters, words)

}  // namespace data
