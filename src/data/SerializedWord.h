#pragma once
// The play record: one answer word with its definition and the player's state for it. Levels,
// chapter files, pool files, word databases and the stored profile all hold these, shared by
// reference, so marking a word found in a level marks it wherever that level is referenced.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/JsonRecord.h"

namespace data {

struct SerializedWord {
  std::string word;                    // UTF-8; lengths and letters count UTF-16 code units
  std::string defenition;              // one or more parts separated by ";"
  std::string partOfSpeech;
  std::vector<std::int32_t> activatedTips;  // positions in word revealed by hints
  bool wordPassed = false;
};

ENGINE_RECORD(SerializedWord, word, defenition, partOfSpeech, activatedTips, wordPassed)

}  // namespace data
