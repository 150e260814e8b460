#pragma once
// How long a definition looks on its card: the first ";"-part, counted in UTF-16 code units.
// The generator leaves out words whose card text would be too long to read at a glance.

#include <cstdint>

#include "data/SerializedWord.h"

namespace data {

// Characters of the first part of word.defenition; each part containing word.word is logged.
std::int32_t GetDefenitionLenght(const data::SerializedWord& word);

}  // namespace data
