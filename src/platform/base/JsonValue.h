#pragma once
// The JSON value type of the whole program. Objects keep their keys in insertion order, so a
// record written field by field reads back in the same order.

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

}  // namespace engine
