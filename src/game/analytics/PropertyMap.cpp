/*
 * Finds duplicates by a linear scan over the entries, so sending order needs no separate index;
 * the first value given stays.
 */
#include "game/analytics/PropertyMap.h"

#include <algorithm>

namespace analytics {

bool PropertyMap::Add(std::string key, PropertyValue value) {
  const bool present =
      std::any_of(entries_.begin(), entries_.end(), [&key](const Entry& entry) { return entry.first == key; });
  if (present) return false;
  entries_.emplace_back(std::move(key), std::move(value));
  return true;
}

}  // namespace analytics
