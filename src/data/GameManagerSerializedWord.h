#pragma once
// The record the WordNet builder writes: a play record without the player's state. Its keys are
// the first three of a play record, so its databases read as play-record databases too.

#include <string>

#include "platform/base/JsonRecord.h"

namespace data {

struct GameManagerSerializedWord {
  std::string word;
  std::string defenition;
  std::string partOfSpeech;
};

ENGINE_RECORD(GameManagerSerializedWord, word, defenition, partOfSpeech)

}  // namespace data
