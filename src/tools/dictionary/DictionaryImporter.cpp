#include "tools/dictionary/DictionaryImporter.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <thread>
#include <type_traits>

#include "platform/base/Text.h"
#include "tools/common/ParallelRanges.h"
#include "tools/dictionary/DictionaryEntryParser.h"
#include "tools/dictionary/DictionaryLayout.h"
#include "tools/dictionary/DictionaryLayoutText.h"
#include "tools/dictionary/Utf8Search.h"

namespace tools {
namespace {

namespace layout = dictionary_layout;

bool Contains(std::u16string_view text, std::u16string_view part) { return text.find(part) != std::u16string_view::npos; }
bool Contains(std::string_view utf8, std::string_view part) {
  return FindInUtf8(utf8, part) != std::string_view::npos;
}

template <class Char, class Phrases>
bool ContainsAny(std::basic_string_view<Char> text, const Phrases& phrases) {
  return std::any_of(phrases.begin(), phrases.end(), [text](const auto& phrase) {
    return Contains(text, std::basic_string_view<Char>(phrase));
  });
}

// Whether text holds at least count UTF-16 code units, as the length limits count them.
bool AtLeastUnits(std::u16string_view text, std::size_t count) { return text.size() >= count; }
bool AtLeastUnits(std::string_view utf8, std::size_t count) {
  // No code unit takes more than three bytes, so only a short text needs counting.
  return utf8.size() >= 3 * count || engine::text::Length(utf8) >= count;
}

// The checks in order up to the duplicate checks, on a word and a definition in either form:
// UTF-8 finds a well-formed text inside another exactly where UTF-16 does.
template <class Char>
EntryVerdict JudgeTexts(std::basic_string_view<Char> word, std::basic_string_view<Char> definition) {
  const layout::LayoutText<Char>& phrases = layout::LayoutIn<Char>();
  constexpr Char kSpace[] = {' '};
  const std::basic_string_view<Char> space(kSpace, 1);
  if (ContainsAny(definition, phrases.refusedSeparators)) return EntryVerdict::RefusedSeparator;
  if (!AtLeastUnits(word, layout::kMinimumWordLength)) return EntryVerdict::ShortWord;
  if (definition.empty()) return EntryVerdict::NoSenseEnd;
  if (!Contains(definition, space)) return EntryVerdict::NoSpace;
  if (!AtLeastUnits(definition, layout::kMinimumDefinitionLength)) return EntryVerdict::ShortDefinition;
  if (Contains(definition, word)) return EntryVerdict::ContainsWord;
  if (Contains(word, space)) return EntryVerdict::WordHasSpace;
  if (ContainsAny(definition, phrases.crossReferencePhrases)) return EntryVerdict::CrossReference;
  return EntryVerdict::Accepted;
}

std::string AsUtf8(const std::u16string& text) { return engine::text::ToUtf8(text); }
std::string AsUtf8(const std::string& text) { return text; }

// Entries parsed together: enough to keep every thread busy, few enough that the parsed but
// not yet judged entries stay small next to the text.
constexpr std::size_t kBatchEntries = 1 << 14;
// Fewer entries than this are not worth a thread of their own.
constexpr std::size_t kEntriesPerThread = 256;
// The parts of speech as records spell them.
constexpr std::string_view kNounText = "noun";
constexpr std::string_view kAdjectiveText = "adj";
// How far ahead of the entry being judged its table lookups are started.
constexpr std::size_t kLookAhead = 8;

// The separator as it stands in UTF-8 text (plain ASCII, so the same characters).
constexpr std::string_view kEntrySeparatorUtf8 = "\r\n\r\n  ";
static_assert(kEntrySeparatorUtf8.size() == layout::kEntrySeparator.size());

// Where the next entry separator starts at or after from, or npos.
std::size_t FindSeparator(std::u16string_view text, std::size_t from) {
  return text.find(layout::kEntrySeparator, from);
}
std::size_t FindSeparator(std::string_view text, std::size_t from) {
  return FindInUtf8(text, kEntrySeparatorUtf8, from);
}

// One entry's text, with the line it starts on and where it ends.
template <class Char>
struct Span {
  std::basic_string_view<Char> text;  // ends where the entry does
  int line = 0;
};

// The entries of text [begin, end), which starts right after a separator (or at the top) and
// ends right after one (or at the bottom), with lines counted from its start. lineEnds: the
// line ends it holds.
template <class Char>
std::vector<Span<Char>> SpansOf(std::basic_string_view<Char> text, std::size_t begin, std::size_t end,
                                int& lineEnds) {
  std::vector<Span<Char>> spans;
  const std::basic_string_view<Char> part = text.substr(0, end);
  const std::size_t separatorSize = layout::kEntrySeparator.size();
  int line = 1;
  std::size_t lineCountedUpTo = begin;
  std::size_t from = begin;
  while (from < end) {
    std::size_t to = FindSeparator(part, from);
    if (to == std::basic_string_view<Char>::npos) to = end;
    if (to > from) {
      line += static_cast<int>(std::count(text.begin() + static_cast<std::ptrdiff_t>(lineCountedUpTo),
                                          text.begin() + static_cast<std::ptrdiff_t>(from), Char('\n')));
      lineCountedUpTo = from;
      spans.push_back({text.substr(from, to - from), line});
    }
    if (to == end) break;
    from = to + separatorSize;
  }
  lineEnds = line - 1 + static_cast<int>(std::count(text.begin() + static_cast<std::ptrdiff_t>(lineCountedUpTo),
                                                    text.begin() + static_cast<std::ptrdiff_t>(end), Char('\n')));
  return spans;
}

// Every entry of text with the line it starts on, found over ranges of the text side by side;
// each range ends right after a separator, so no entry or separator is cut.
template <class Char>
std::vector<Span<Char>> EntrySpans(std::basic_string_view<Char> text) {
  constexpr std::size_t kUnitsPerRange = 1 << 22;
  const std::size_t ranges = ParallelRangeCount(text.size(), kUnitsPerRange);
  std::vector<std::size_t> starts = {0};
  for (std::size_t r = 1; r < ranges; ++r) {
    const std::size_t guess = std::max(starts.back(), text.size() / ranges * r);
    const std::size_t separator = FindSeparator(text, guess);
    if (separator == std::basic_string_view<Char>::npos) break;
    starts.push_back(separator + layout::kEntrySeparator.size());
  }
  starts.push_back(text.size());

  std::vector<std::vector<Span<Char>>> found(starts.size() - 1);
  std::vector<int> lineEnds(found.size(), 0);
  ParallelRanges(found.size(), 1, [&](std::size_t, std::size_t first, std::size_t last) {
    for (std::size_t r = first; r < last; ++r) found[r] = SpansOf(text, starts[r], starts[r + 1], lineEnds[r]);
  });
  std::size_t count = 0;
  for (const auto& part : found) count += part.size();
  std::vector<Span<Char>> spans;
  spans.reserve(count);
  int linesBefore = 0;
  for (std::size_t r = 0; r < found.size(); ++r) {
    for (Span<Char>& span : found[r]) {
      span.line += linesBefore;
      spans.push_back(span);
    }
    linesBefore += lineEnds[r];
    std::vector<Span<Char>>().swap(found[r]);
  }
  return spans;
}

}  // namespace

void DictionaryImporter::Import(std::u16string_view text, const Progress& progress) {
  ImportSpans(text, progress, [](std::u16string_view entry, Piece& piece) { Prepare(entry, piece); });
}

void DictionaryImporter::ImportChecked(std::string_view text, const Progress& progress) {
  ImportSpans(text, progress, [](std::string_view entry, Piece& piece) { Prepare(entry, piece); });
}

template <class Char, class PrepareSpan>
void DictionaryImporter::ImportSpans(std::basic_string_view<Char> text, const Progress& progress,
                                     const PrepareSpan& prepare) {
  accepted_.clear();
  skipped_.clear();
  acceptedWords_.Clear();
  acceptedDefinitions_.Clear();

  const std::vector<Span<Char>> spans = EntrySpans(text);
  // Room for every entry in the duplicate checks, so they are never rebuilt as they fill.
  acceptedWords_.Reserve(spans.size());
  acceptedDefinitions_.Reserve(spans.size());

  // Parsing an entry and the checks on it alone need nothing of any other entry, so a batch is
  // parsed on several threads; the checks against entries accepted before need all of those,
  // so they run after, in text order, here, while the next batch is being parsed.
  const auto prepareBatch = [&](std::size_t first, std::vector<Piece>& batch) {
    const std::size_t last = std::min(spans.size(), first + kBatchEntries);
    batch.assign(last - first, Piece{});
    ParallelRanges(batch.size(), kEntriesPerThread, [&](std::size_t, std::size_t begin, std::size_t end) {
      for (std::size_t i = begin; i < end; ++i) prepare(spans[first + i].text, batch[i]);
    });
  };
  std::vector<Piece> batch;
  std::vector<Piece> next;
  if (!spans.empty()) prepareBatch(0, batch);
  for (std::size_t first = 0; first < spans.size(); first += kBatchEntries) {
    const std::size_t following = first + kBatchEntries;
    std::thread preparing;
    if (following < spans.size()) preparing = std::thread(prepareBatch, following, std::ref(next));
    for (std::size_t i = 0; i < batch.size(); ++i) {
      // The table lookups are random reads: the next few are started while this one is judged.
      if (i + kLookAhead < batch.size()) {
        acceptedWords_.Prefetch(batch[i + kLookAhead].wordHash);
        acceptedDefinitions_.Prefetch(batch[i + kLookAhead].definitionHash);
      }
      Consider(std::move(batch[i]), spans[first + i].line);
    }
    if (preparing.joinable()) preparing.join();
    std::swap(batch, next);
    const std::size_t done = std::min(spans.size(), following);
    if (progress) {
      const std::basic_string_view<Char> last = spans[done - 1].text;
      progress(done == spans.size() ? text.size() : static_cast<std::size_t>(last.data() - text.data()) + last.size(),
               text.size());
    }
  }
  if (progress && spans.empty()) progress(text.size(), text.size());
}

AcceptedEntries DictionaryImporter::TakeAccepted() {
  acceptedWords_.Clear();
  acceptedDefinitions_.Clear();
  AcceptedEntries taken = std::move(accepted_);
  accepted_.clear();
  return taken;
}

template <class Char>
void DictionaryImporter::Prepare(std::basic_string_view<Char> text, Piece& piece) {
  // One set of parts per thread, reused entry after entry.
  thread_local DictionaryEntryParser::Parts<Char> parts;
  if (!DictionaryEntryParser::ParseInto(text, parts)) return;
  piece.verdict = JudgeTexts<Char>(parts.word, parts.defenition);
  // The word of a skipped entry is reported in UTF-16; one skipped as a duplicate later gets it
  // from its record's UTF-8.
  if constexpr (std::is_same_v<Char, char16_t>) {
    piece.word = parts.word;
  } else if (piece.verdict != EntryVerdict::Accepted) {
    piece.word = engine::text::ToUtf16(parts.word);
  }
  if (piece.verdict != EntryVerdict::Accepted) return;
  // Made into its record's UTF-8 here, on this thread, so the serial judging after only
  // compares and moves.
  piece.accepted.word = AsUtf8(parts.word);
  piece.accepted.partOfSpeech = parts.noun ? kNounText : kAdjectiveText;
  piece.accepted.defenition = AsUtf8(parts.defenition);
  piece.wordHash = AcceptedTextSet::Hash(piece.accepted.word);
  piece.definitionHash = AcceptedTextSet::Hash(piece.accepted.defenition);
}

void DictionaryImporter::Consider(Piece&& piece, int line) {
  EntryVerdict verdict = piece.verdict;
  if (verdict == EntryVerdict::Accepted) {
    verdict = JudgeAgainstAccepted(piece.accepted.word, piece.wordHash, piece.accepted.defenition, piece.definitionHash);
  }
  if (verdict != EntryVerdict::Accepted) {
    if (piece.word.empty()) piece.word = engine::text::ToUtf16(piece.accepted.word);
    skipped_.push_back({line, std::move(piece.word), verdict});
    return;
  }
  acceptedWords_.Add(piece.wordHash, [this](std::uint32_t i) { return std::string_view(accepted_[i].word); });
  acceptedDefinitions_.Add(piece.definitionHash,
                           [this](std::uint32_t i) { return std::string_view(accepted_[i].defenition); });
  piece.accepted.line = line;
  accepted_.push_back(std::move(piece.accepted));
}

EntryVerdict DictionaryImporter::Judge(const DictionaryEntry& entry) const {
  const EntryVerdict alone = JudgeAlone(entry);
  if (alone != EntryVerdict::Accepted) return alone;
  const std::string word = engine::text::ToUtf8(entry.word);
  const std::string definition = engine::text::ToUtf8(entry.defenition);
  return JudgeAgainstAccepted(word, AcceptedTextSet::Hash(word), definition, AcceptedTextSet::Hash(definition));
}

EntryVerdict DictionaryImporter::JudgeAlone(const DictionaryEntry& entry) {
  return JudgeTexts<char16_t>(entry.word, entry.defenition);
}

EntryVerdict DictionaryImporter::JudgeAgainstAccepted(std::string_view word, std::uint64_t wordHash,
                                                      std::string_view definition, std::uint64_t definitionHash) const {
  // UTF-8 texts are equal exactly when their UTF-16 forms are.
  if (acceptedWords_.Contains(word, wordHash, [this](std::uint32_t i) { return std::string_view(accepted_[i].word); })) {
    return EntryVerdict::DuplicateWord;
  }
  if (acceptedDefinitions_.Contains(definition, definitionHash,
                                    [this](std::uint32_t i) { return std::string_view(accepted_[i].defenition); })) {
    return EntryVerdict::DuplicateDefinition;
  }
  return EntryVerdict::Accepted;
}

}  // namespace tools
