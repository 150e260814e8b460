#pragma once
// Why the import kept or skipped an entry, in the order the checks run; used for the
// optional report of skipped entries.

#include <string_view>

namespace tools {

enum class EntryVerdict {
  Accepted,
  NoMarker,
  RefusedSeparator,
  ShortWord,
  NoSenseEnd,
  NoSpace,
  ShortDefinition,
  ContainsWord,
  WordHasSpace,
  CrossReference,
  DuplicateWord,
  DuplicateDefinition,
};

// Plain-words reason for a verdict, for messages.
std::string_view Describe(EntryVerdict verdict);

}  // namespace tools
