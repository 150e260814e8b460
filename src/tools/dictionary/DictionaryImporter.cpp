#include "tools/dictionary/DictionaryImporter.h"

#include <algorithm>

#include "tools/dictionary/DictionaryEntryParser.h"
#include "tools/dictionary/DictionaryLayout.h"

namespace tools {
namespace {

namespace layout = dictionary_layout;

bool Contains(std::u16string_view text, std::u16string_view part) {
  return text.find(part) != std::u16string_view::npos;
}

template <class Phrases>
bool ContainsAny(std::u16string_view text, const Phrases& phrases) {
  return std::any_of(phrases.begin(), phrases.end(),
                     [text](std::u16string_view phrase) { return Contains(text, phrase); });
}

// Progress is reported about every this many code units.
constexpr std::size_t kProgressStep = 1 << 18;

}  // namespace

void DictionaryImporter::Import(std::u16string_view text, const Progress& progress) {
  accepted_.clear();
  skipped_.clear();
  acceptedWords_.clear();
  acceptedDefinitions_.clear();

  int line = 1;
  std::size_t lineCountedUpTo = 0;
  std::size_t nextReport = 0;
  std::size_t from = 0;
  while (from <= text.size()) {
    std::size_t to = text.find(layout::kEntrySeparator, from);
    if (to == std::u16string_view::npos) to = text.size();
    if (to > from) {
      line += static_cast<int>(std::count(text.begin() + static_cast<std::ptrdiff_t>(lineCountedUpTo),
                                          text.begin() + static_cast<std::ptrdiff_t>(from), u'\n'));
      lineCountedUpTo = from;
      Consider(text.substr(from, to - from), line);
    }
    if (progress && to >= nextReport) {
      progress(to, text.size());
      nextReport = to + kProgressStep;
    }
    if (to == text.size()) break;
    from = to + layout::kEntrySeparator.size();
  }
  if (progress) progress(text.size(), text.size());
}

void DictionaryImporter::Consider(std::u16string_view piece, int line) {
  std::optional<DictionaryEntry> entry = DictionaryEntryParser::Parse(piece);
  if (!entry) {
    skipped_.push_back({line, {}, EntryVerdict::NoMarker});
    return;
  }
  entry->line = line;
  const EntryVerdict verdict = Judge(*entry);
  if (verdict != EntryVerdict::Accepted) {
    skipped_.push_back({line, entry->word, verdict});
    return;
  }
  acceptedWords_.insert(entry->word);
  acceptedDefinitions_.insert(entry->defenition);
  accepted_.push_back(std::move(*entry));
}

EntryVerdict DictionaryImporter::Judge(const DictionaryEntry& entry) const {
  const std::u16string& word = entry.word;
  const std::u16string& definition = entry.defenition;
  if (ContainsAny(definition, layout::kRefusedSeparators)) return EntryVerdict::RefusedSeparator;
  if (word.size() < layout::kMinimumWordLength) return EntryVerdict::ShortWord;
  if (definition.empty()) return EntryVerdict::NoSenseEnd;
  if (!Contains(definition, u" ")) return EntryVerdict::NoSpace;
  if (definition.size() < layout::kMinimumDefinitionLength) return EntryVerdict::ShortDefinition;
  if (Contains(definition, word)) return EntryVerdict::ContainsWord;
  if (Contains(word, u" ")) return EntryVerdict::WordHasSpace;
  if (ContainsAny(definition, layout::kCrossReferencePhrases)) return EntryVerdict::CrossReference;
  if (acceptedWords_.contains(word)) return EntryVerdict::DuplicateWord;
  if (acceptedDefinitions_.contains(definition)) return EntryVerdict::DuplicateDefinition;
  return EntryVerdict::Accepted;
}

}  // namespace tools
