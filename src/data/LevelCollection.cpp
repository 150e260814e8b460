#include "data/LevelCollection.h"

#include <algorithm>

#include "platform/base/Text.h"

namespace data {
namespace {

bool Contains(std::string_view text, std::string_view fragment) {
  return text.find(fragment) != std::string_view::npos;
}

// Three-letter number words ("being one more than five") make poor extra words in a level; the
// first word of a level is never tested, and "one" and "two" always pass.
bool IsRefusedFiller(const SerializedWord& record, std::u16string_view word16) {
  return Contains(record.defenition, "being") && Contains(record.defenition, "more") && word16.size() == 3 &&
         word16 != u"one" && word16 != u"two";
}

// Each letter of the word takes the first ring tile with that letter not yet taken by it; the
// others go to unmatched. False as soon as more than freeTiles letters are unmatched.
template <class TakenTiles>
bool MatchTiles(const std::vector<char16_t>& ring, std::u16string_view word, std::int64_t freeTiles,
                std::u16string& unmatched, TakenTiles& taken) {
  for (const char16_t letter : word) {
    bool found = false;
    for (std::size_t i = 0; i < ring.size() && !found; ++i) {
      if (!taken.Test(i) && ring[i] == letter) {
        taken.Set(i);
        found = true;
      }
    }
    if (!found) {
      unmatched.push_back(letter);
      if (static_cast<std::int64_t>(unmatched.size()) > freeTiles) return false;
    }
  }
  return true;
}

struct SmallTakenTiles {
  std::uint64_t bits = 0;
  bool Test(std::size_t i) const { return (bits >> i) & 1u; }
  void Set(std::size_t i) { bits |= std::uint64_t{1} << i; }
};

struct LargeTakenTiles {
  std::vector<bool> flags;
  bool Test(std::size_t i) const { return flags[i]; }
  void Set(std::size_t i) { flags[i] = true; }
};

bool MatchAgainstRing(const std::vector<char16_t>& ring, std::u16string_view word, std::int64_t freeTiles,
                      std::u16string& unmatched) {
  // Rings are a handful of tiles; a bit mask keeps the generator's hot loop free of allocations.
  if (ring.size() <= 64) {
    SmallTakenTiles taken;
    return MatchTiles(ring, word, freeTiles, unmatched, taken);
  }
  LargeTakenTiles taken{std::vector<bool>(ring.size(), false)};
  return MatchTiles(ring, word, freeTiles, unmatched, taken);
}

}  // namespace

bool LevelCollection::LevelIsMatched() const {
  return std::all_of(words.begin(), words.end(),
                     [](const std::shared_ptr<SerializedWord>& record) { return !record || record->wordPassed; });
}

bool LevelCollection::HasSameWord(std::string_view word) const {
  return std::any_of(words.begin(), words.end(),
                     [word](const std::shared_ptr<SerializedWord>& record) { return record && record->word == word; });
}

bool LevelCollection::AddWordToCollection(const std::shared_ptr<SerializedWord>& word) {
  if (!word) return false;
  const std::u16string word16 = engine::text::ToUtf16(word->word);
  return AddWordToCollection(word, word16);
}

bool LevelCollection::AddWordToCollection(const std::shared_ptr<SerializedWord>& word, std::u16string_view word16) {
  if (!word) return false;
  std::u16string newTiles;
  if (!Admits(*word, word16, newTiles)) return false;
  Take(word, newTiles);
  return true;
}

bool LevelCollection::Admits(const SerializedWord& word, std::u16string_view word16, std::u16string& newTiles) const {
  newTiles.clear();
  const auto length = static_cast<std::int64_t>(word16.size());
  if (words.empty() && length <= MaxLetterCount) {
    newTiles.assign(word16);  // the first word lays the ring out
    return true;
  }
  // Every refusal leaves the level unchanged, so the cheap tests run first; the generator
  // offers each level thousands of words, nearly all refused.
  const std::int64_t freeTiles = static_cast<std::int64_t>(MaxLetterCount) - static_cast<std::int64_t>(Letters.size());
  // More letters than the ring holds, with no room left for them: some must stay unmatched.
  if (freeTiles >= 0 && length - static_cast<std::int64_t>(Letters.size()) > freeTiles) return false;

  if (!MatchAgainstRing(Letters, word16, freeTiles, newTiles)) return false;
  if (HasSameWord(word.word) || IsRefusedFiller(word, word16)) return false;
  // Take lays a first word's tiles out as the whole ring: keep tiles a word-less ring had.
  if (words.empty()) newTiles.insert(newTiles.begin(), Letters.begin(), Letters.end());
  return true;
}

void LevelCollection::Take(const std::shared_ptr<SerializedWord>& word, std::u16string_view newTiles) {
  if (words.empty()) Letters.clear();
  Letters.insert(Letters.end(), newTiles.begin(), newTiles.end());
  words.push_back(word);
}

}  // namespace data
