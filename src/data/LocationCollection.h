#pragma once
// A chapter file: every chapter of one language, entry i having LocationLevelIndex i.

#include <memory>
#include <vector>

#include "data/Location.h"

#include "platform/base/JsonRecord.h"

namespace data {

struct LocationCollection {
  std::vector<std::shared_ptr<Location>> Locations;
};

ENGINE_RECORD(LocationCollection, Locations)

}  // namespace data
