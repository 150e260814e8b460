/*
 * Builds anagram-style groups from a word list by comparing letter counts in UTF-16. Each word not
 * yet used becomes a seed and scans the full list for partners, while one set of used strings,
 * shared by all seeds, decides which words may still start a group.
 */
#include "data/AnagramGrouping.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "platform/base/Text.h"

namespace data {

// The test runs one way: "cat" against "cats" is true, the reverse is false because of the "s". An
// empty word1 matches anything.
bool CheckWord(std::u16string_view word1, std::u16string_view word2) {
  for (const char16_t letter : word1) {
    if (std::count(word1.begin(), word1.end(), letter) != std::count(word2.begin(), word2.end(), letter)) return false;
  }
  return true;
}

bool CheckWord(std::string_view word1, std::string_view word2) {
  return CheckWord(engine::text::ToUtf16(word1), engine::text::ToUtf16(word2));
}

void PopulateCollections(std::vector<std::shared_ptr<data::LevelCollection>>& collection,
                         const std::vector<std::shared_ptr<data::SerializedWord>>& words) {
  std::vector<std::u16string> words16;
  words16.reserve(words.size());
  // A null record gets an empty string so that words16 and words keep the same indexes.
  for (const auto& record : words) words16.push_back(record ? engine::text::ToUtf16(record->word) : std::u16string());

  std::unordered_set<std::string> used;
  for (std::size_t i = 0; i < words.size(); ++i) {
    auto level = std::make_shared<data::LevelCollection>();
    const auto& seed = words[i];
    if (seed && used.insert(seed->word).second) {
      level->words.push_back(seed);
      // A word already used elsewhere still joins here as a partner; only the seed is checked.
      for (std::size_t j = 0; j < words.size(); ++j) {
        const auto& partner = words[j];
        // HasSameWord also turns away the seed itself when j reaches i.
        if (!partner || !CheckWord(words16[i], words16[j]) || level->HasSameWord(partner->word)) continue;
        level->words.push_back(partner);
        used.insert(partner->word);
      }
    }
    if (level->words.size() > 1) collection.push_back(level);
  }
}

}  // namespace data
