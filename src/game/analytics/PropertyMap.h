#pragma once
// The named properties of a product-analytics event: whole numbers, floats or texts, kept in the
// order they were added. A key is added once; a second add of it is refused.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace analytics {

using PropertyValue = std::variant<std::int32_t, float, std::string>;

class PropertyMap {
 public:
  using Entry = std::pair<std::string, PropertyValue>;

  // Adds key with value; false (and nothing changed) when key is already there.
  bool Add(std::string key, PropertyValue value);
  const std::vector<Entry>& Entries() const { return entries_; }
  bool Empty() const { return entries_.empty(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace analytics
