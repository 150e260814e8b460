#pragma once
// Letter-count comparison and grouping of words by shared letters. The game controller offers
// these next to its level generator; the generator itself does not use them.

#include <memory>
#include <string_view>
#include <vector>

#include "data/LevelCollection.h"
#include "data/SerializedWord.h"

namespace data {

// True when every character of word1 occurs in word2 exactly as often as in word1 (UTF-16 units).
bool CheckWord(std::string_view word1, std::string_view word2);
bool CheckWord(std::u16string_view word1, std::u16string_view word2);

// Appends to collection one level per not-yet-used word that has CheckWord partners (Letters left empty).
void PopulateCollections(std::vector<std::shared_ptr<data::LevelCollection>>& collection,
                         const std::vector<std::shared_ptr<data::SerializedWord>>& words);

}  // namespace data
