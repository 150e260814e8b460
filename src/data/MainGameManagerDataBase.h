#pragma once
// The game controller's word databases (nouns and adjectives) for its own level generator.

#include <memory>
#include <vector>

#include "data/SerializedWord.h"

#include "platform/base/JsonRecord.h"

namespace data {

struct MainGameManagerDataBase {
  std::vector<std::shared_ptr<SerializedWord>> words;
};

ENGINE_RECORD(MainGameManagerDataBase, words)

}  // namespace data
