#pragma once
// The WordNet builder's product: a list of records without play state.

#include <memory>
#include <vector>

#include "data/GameManagerSerializedWord.h"

#include "platform/base/JsonRecord.h"

namespace data {

struct GameManagerDataBase {
  std::vector<std::shared_ptr<GameManagerSerializedWord>> words;
};

ENGINE_RECORD(GameManagerDataBase, words)

}  // namespace data
