#pragma once
// Turns the entries an import kept into the word database level generation reads: play records
// with no revealed letters, not found, in text order.

#include "data/WordBaseManagerDataBase.h"
#include "tools/dictionary/AcceptedEntry.h"

namespace tools {

class DictionaryWordBase {
 public:
  // One fresh play record per entry.
  static data::WordBaseManagerDataBase FromEntries(const AcceptedEntries& entries);
  // The same, moving each entry's texts into its record and letting the entry go, so the
  // entries and the records are never both held whole.
  static data::WordBaseManagerDataBase FromEntries(AcceptedEntries&& entries);
};

}  // namespace tools
