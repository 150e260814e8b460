#include "tools/dictionary/DictionaryImporter.h"

#include <algorithm>
#include <cstdint>

#include "tools/common/ParallelRanges.h"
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

// Entries parsed together: enough to keep every thread busy, few enough that the parsed but
// not yet judged entries stay small next to the text.
constexpr std::size_t kBatchEntries = 1 << 15;
// Fewer entries than this are not worth a thread of their own.
constexpr std::size_t kEntriesPerThread = 256;

}  // namespace

void DictionaryImporter::Import(std::u16string_view text, const Progress& progress) {
  accepted_.clear();
  skipped_.clear();
  acceptedWords_.Clear();
  acceptedDefinitions_.Clear();

  // The entries as views into the text, with the line each starts on.
  std::vector<Span> spans;
  int line = 1;
  std::size_t lineCountedUpTo = 0;
  std::size_t from = 0;
  while (from <= text.size()) {
    std::size_t to = text.find(layout::kEntrySeparator, from);
    if (to == std::u16string_view::npos) to = text.size();
    if (to > from) {
      line += static_cast<int>(std::count(text.begin() + static_cast<std::ptrdiff_t>(lineCountedUpTo),
                                          text.begin() + static_cast<std::ptrdiff_t>(from), u'\n'));
      lineCountedUpTo = from;
      spans.push_back({text.substr(from, to - from), line, to});
    }
    if (to == text.size()) break;
    from = to + layout::kEntrySeparator.size();
  }
  // Room for every entry: what is never filled is never touched, and the accepted ones are
  // not moved again and again as the list grows.
  accepted_.reserve(spans.size());

  // Parsing an entry and the checks on it alone need nothing of any other entry, so a batch is
  // parsed on several threads; the checks against entries accepted before need all of those,
  // so they run after, in text order.
  std::vector<Piece> batch;
  for (std::size_t first = 0; first < spans.size(); first += kBatchEntries) {
    const std::size_t last = std::min(spans.size(), first + kBatchEntries);
    batch.assign(last - first, Piece{});
    ParallelRanges(batch.size(), kEntriesPerThread, [&](std::size_t, std::size_t begin, std::size_t end) {
      for (std::size_t i = begin; i < end; ++i) Prepare(spans[first + i].text, batch[i]);
    });
    for (std::size_t i = 0; i < batch.size(); ++i) Consider(std::move(batch[i]), spans[first + i].line);
    if (progress) progress(last == spans.size() ? text.size() : spans[last - 1].end, text.size());
  }
  if (progress && spans.empty()) progress(text.size(), text.size());
}

void DictionaryImporter::Prepare(std::u16string_view text, Piece& piece) {
  piece.entry = DictionaryEntryParser::Parse(text);
  if (!piece.entry) return;
  piece.verdict = JudgeAlone(*piece.entry);
  if (piece.verdict != EntryVerdict::Accepted) return;
  piece.wordHash = AcceptedTextSet::Hash(piece.entry->word);
  piece.definitionHash = AcceptedTextSet::Hash(piece.entry->defenition);
}

void DictionaryImporter::Consider(Piece&& piece, int line) {
  std::optional<DictionaryEntry>& entry = piece.entry;
  if (!entry) {
    skipped_.push_back({line, {}, EntryVerdict::NoMarker});
    return;
  }
  entry->line = line;
  const EntryVerdict verdict =
      piece.verdict != EntryVerdict::Accepted ? piece.verdict : JudgeAgainstAccepted(*entry, piece.wordHash, piece.definitionHash);
  if (verdict != EntryVerdict::Accepted) {
    skipped_.push_back({line, std::move(entry->word), verdict});
    return;
  }
  const auto number = static_cast<std::uint32_t>(accepted_.size());
  acceptedWords_.Add(piece.wordHash, number);
  acceptedDefinitions_.Add(piece.definitionHash, number);
  accepted_.push_back(std::move(*entry));
}

EntryVerdict DictionaryImporter::Judge(const DictionaryEntry& entry) const {
  const EntryVerdict alone = JudgeAlone(entry);
  if (alone != EntryVerdict::Accepted) return alone;
  return JudgeAgainstAccepted(entry, AcceptedTextSet::Hash(entry.word), AcceptedTextSet::Hash(entry.defenition));
}

EntryVerdict DictionaryImporter::JudgeAlone(const DictionaryEntry& entry) {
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
  return EntryVerdict::Accepted;
}

EntryVerdict DictionaryImporter::JudgeAgainstAccepted(const DictionaryEntry& entry, std::uint64_t wordHash,
                                                      std::uint64_t definitionHash) const {
  if (acceptedWords_.Contains(entry.word, wordHash,
                              [this](std::uint32_t i) { return std::u16string_view(accepted_[i].word); })) {
    return EntryVerdict::DuplicateWord;
  }
  if (acceptedDefinitions_.Contains(entry.defenition, definitionHash,
                                    [this](std::uint32_t i) { return std::u16string_view(accepted_[i].defenition); })) {
    return EntryVerdict::DuplicateDefinition;
  }
  return EntryVerdict::Accepted;
}

}  // namespace tools
