#pragma once
// Turns the entries an import kept into the word database level generation reads: play records
// with no revealed letters, not found, in text order.

#include <vector>

#include "data/WordBaseManagerDataBase.h"
#include "tools/dictionary/AcceptedEntry.h"

namespace tools {

class DictionaryWordBase {
 public:
  // One fresh play record per entry.
  static data::WordBaseManagerDataBase FromEntries(const std::vector<AcceptedEntry>& entries);
  // The same, moving each entry's texts into its record rather than copying them.
  static data::WordBaseManagerDataBase FromEntries(std::vector<AcceptedEntry>&& entries);
};

}  // namespace tools
