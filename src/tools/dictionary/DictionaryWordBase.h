#pragma once
// Turns the entries an import kept into the word database level generation reads: play records
// with no revealed letters, not found, in text order.

#include <vector>

#include "data/WordBaseManagerDataBase.h"
#include "tools/dictionary/DictionaryEntry.h"

namespace tools {

class DictionaryWordBase {
 public:
  // One fresh play record per entry, word and definition as UTF-8.
  static data::WordBaseManagerDataBase FromEntries(const std::vector<DictionaryEntry>& entries);
};

}  // namespace tools
