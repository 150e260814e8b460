#pragma once
// The level tool's input database and the dictionary import's product. Same shape and JSON form
// as the game controller's database, kept a separate type as the two are used apart.

#include <memory>
#include <vector>

#include "data/SerializedWord.h"

#include "platform/base/JsonRecord.h"

namespace data {

struct WordBaseManagerDataBase {
  std::vector<std::shared_ptr<SerializedWord>> words;
};

ENGINE_RECORD(WordBaseManagerDataBase, words)

}  // namespace data
