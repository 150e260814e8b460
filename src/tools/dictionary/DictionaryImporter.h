#pragma once
// Turns a whole Russian dictionary text into the nouns and adjectives a word database needs:
// splits it into entries, parses each and keeps the first sense of those that pass every
// check, refusing words and definitions already kept. Skipped entries are remembered with
// their line and reason so a content developer can see what was left out.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "tools/dictionary/DictionaryEntry.h"
#include "tools/dictionary/EntryVerdict.h"

namespace tools {

class DictionaryImporter {
 public:
  struct SkippedEntry {
    int line = 0;
    std::u16string word;  // empty when the entry had no marker
    EntryVerdict reason = EntryVerdict::NoMarker;
  };
  // Called now and then with the code units read so far and the text's length.
  using Progress = std::function<void(std::size_t done, std::size_t total)>;

  // Imports text from scratch, replacing the result of an earlier import.
  void Import(std::u16string_view text, const Progress& progress = {});

  // Accepted entries of the last import, in text order.
  const std::vector<DictionaryEntry>& Accepted() const { return accepted_; }
  const std::vector<SkippedEntry>& Skipped() const { return skipped_; }

  // The checks on one parsed entry against the words and definitions accepted so far.
  EntryVerdict Judge(const DictionaryEntry& entry) const;

 private:
  void Consider(std::u16string_view piece, int line);

  std::vector<DictionaryEntry> accepted_;
  std::vector<SkippedEntry> skipped_;
  std::unordered_set<std::u16string> acceptedWords_;
  std::unordered_set<std::u16string> acceptedDefinitions_;
};

}  // namespace tools
