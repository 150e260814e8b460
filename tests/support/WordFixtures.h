#pragma once
// Small builders for word records and synthetic word groups used across the level tool tests.

#include <memory>
#include <string>
#include <vector>

#include "data/SerializedWord.h"
#include "platform/base/Text.h"

namespace tools::testing {

inline std::shared_ptr<data::SerializedWord> Word(std::string word, std::string definition = "a plain definition") {
  auto record = std::make_shared<data::SerializedWord>();
  record->word = std::move(word);
  record->defenition = std::move(definition);
  return record;
}

inline std::vector<std::shared_ptr<data::SerializedWord>> Words(const std::vector<std::string>& words) {
  std::vector<std::shared_ptr<data::SerializedWord>> records;
  for (const std::string& word : words) records.push_back(Word(word));
  return records;
}

// groups groups of three rotations of three letters no other group shares (CJK letters, one
// UTF-16 unit each), starting at group first: each group fills exactly one level of ring 5.
inline std::vector<std::shared_ptr<data::SerializedWord>> DisjointTriples(int groups, int first = 0) {
  std::vector<std::shared_ptr<data::SerializedWord>> records;
  for (int g = first; g < first + groups; ++g) {
    const auto base = static_cast<char16_t>(0x4E00 + 3 * g);
    const char16_t x = base, y = static_cast<char16_t>(base + 1), z = static_cast<char16_t>(base + 2);
    for (const std::u16string& word : {std::u16string{x, y, z}, std::u16string{y, z, x}, std::u16string{z, x, y}}) {
      records.push_back(Word(engine::text::ToUtf8(word)));
    }
  }
  return records;
}

inline std::vector<std::string> WordsOf(const std::vector<std::shared_ptr<data::SerializedWord>>& records) {
  std::vector<std::string> words;
  for (const auto& record : records) words.push_back(record->word);
  return words;
}

}  // namespace tools::testing
