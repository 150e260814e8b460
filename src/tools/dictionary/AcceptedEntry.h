#pragma once
// An entry the import kept, already in the form a play record takes: headword, part of speech
// and definition as UTF-8, with the line it starts on for messages.

#include <deque>
#include <string>
#include <string_view>

namespace tools {

struct AcceptedEntry {
  std::string word;
  std::string_view partOfSpeech;  // "noun" or "adj": text that lasts, not a copy per entry
  std::string defenition;
  int line = 0;  // 1-based
};

// In text order. A deque rather than one array: taking entries from its front frees their
// blocks, so entries turned into records one by one are never held beside all the records.
using AcceptedEntries = std::deque<AcceptedEntry>;

}  // namespace tools
