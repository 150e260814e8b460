#pragma once
// Turns a whole Russian dictionary text into the nouns and adjectives a word database needs:
// splits it into entries, parses each and keeps the first sense of those that pass every
// check, refusing words and definitions already kept. Skipped entries are remembered with
// their line and reason so a content developer can see what was left out.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/dictionary/AcceptedEntry.h"
#include "tools/dictionary/AcceptedTextSet.h"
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
  // The same for UTF-8 text that DictionaryTextDecoder::Check accepted: each entry is decoded
  // as it is parsed, so the whole text is never held twice. Progress counts bytes.
  void ImportChecked(std::string_view text, const Progress& progress = {});

  // Accepted entries of the last import, in text order.
  const AcceptedEntries& Accepted() const { return accepted_; }
  const std::vector<SkippedEntry>& Skipped() const { return skipped_; }
  // Hands over the accepted entries and forgets them (and the duplicate checks built on them),
  // so a caller turning them into something else need not hold both at once.
  AcceptedEntries TakeAccepted();

  // The checks on one parsed entry against the words and definitions accepted so far.
  EntryVerdict Judge(const DictionaryEntry& entry) const;

 private:
  // Splits text into entries, prepares them with prepare(entryText, piece) and judges them.
  template <class Char, class PrepareSpan>
  void ImportSpans(std::basic_string_view<Char> text, const Progress& progress, const PrepareSpan& prepare);
  // What parsing and the checks on the entry alone made of one span.
  struct Piece {
    EntryVerdict verdict = EntryVerdict::NoMarker;
    std::u16string word;     // for the skipped list
    AcceptedEntry accepted;  // filled when the entry passed the checks on itself
    std::uint64_t wordHash = 0;
    std::uint64_t definitionHash = 0;
  };
  // Parses an entry's text (UTF-16, or UTF-8 the text check passed) and runs the checks that
  // need no other entry (safe on any thread).
  template <class Char>
  static void Prepare(std::basic_string_view<Char> text, Piece& piece);
  // Judges a prepared piece against the entries accepted so far and keeps or skips it.
  void Consider(Piece&& piece, int line);
  // The checks in order up to the duplicate checks.
  static EntryVerdict JudgeAlone(const DictionaryEntry& entry);
  EntryVerdict JudgeAgainstAccepted(std::string_view word, std::uint64_t wordHash, std::string_view definition,
                                    std::uint64_t definitionHash) const;

  AcceptedEntries accepted_;
  std::vector<SkippedEntry> skipped_;
  AcceptedTextSet acceptedWords_;        // by hash, pointing into accepted_
  AcceptedTextSet acceptedDefinitions_;
};

}  // namespace tools
