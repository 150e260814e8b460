#include "tools/wordnet/DataBaseText.h"

#include <cstring>

#include "platform/base/Json.h"
#include "tools/common/ParallelRanges.h"
#include "tools/wordnet/PagePopulation.h"

namespace tools::wordnet {
namespace {

struct PickedRecord {
  std::string_view word;
  std::string_view defenition;
  std::string_view partOfSpeech;
};
ENGINE_RECORD(PickedRecord, word, defenition, partOfSpeech)

struct PickedDataBase {
  std::vector<PickedRecord> words;
};
ENGINE_RECORD(PickedDataBase, words)

constexpr std::string_view kOpen = R"({"words":[)";
constexpr std::string_view kClose = "]}";

PickedRecord RecordOf(const PickedWord& pick) {
  return {pick.word, pick.synset->gloss, PartOfSpeechName(pick.synset->pos)};
}

// Room for the whole text: the characters themselves, each record's keys and punctuation, and
// a little for escaped quotes, so the text is written without growing.
std::size_t TextSizeEstimate(const PickedDataBase& database) {
  constexpr std::size_t kRecordFrame = sizeof(R"({"word":"","defenition":"","partOfSpeech":""},)");
  std::size_t characters = 0;
  for (const PickedRecord& record : database.words) {
    characters += record.word.size() + record.defenition.size() + record.partOfSpeech.size();
  }
  return characters + characters / 32 + database.words.size() * kRecordFrame + 16;
}

}  // namespace

std::string DataBaseText::OfPicks(const std::vector<PickedWord>& picks) {
  if (picks.empty()) return {};
  PickedDataBase database;
  database.words.reserve(picks.size());
  for (const PickedWord& pick : picks) database.words.push_back(RecordOf(pick));
  std::string text;
  text.reserve(TextSizeEstimate(database));
  engine::AppendJsonText(text, database);
  return text;
}

std::string DataBaseText::OfLemmas(const WordNetEngine& reader, const std::vector<std::string_view>& lemmas) {
  // A lemma's record depends on its own synsets alone, so ranges of lemmas are looked up and
  // picked side by side, each range measuring its records' text as it goes. The text is then
  // written once, straight into its place, each range faulting in and filling its own part:
  // no list of synsets per lemma, no text per range to join, and fresh memory (which costs
  // more than the writing here) touched once and on every thread.
  constexpr std::size_t kLemmasPerThread = 4096;
  const std::size_t rangeCount = ParallelRangeCount(lemmas.size(), kLemmasPerThread);
  struct Range {
    std::vector<PickedWord> picks;
    std::size_t length = 0;  // of its records with the commas between them
    std::size_t at = 0;      // where they go in the text
  };
  std::vector<Range> ranges(rangeCount);
  ParallelRanges(lemmas.size(), kLemmasPerThread, [&](std::size_t index, std::size_t first, std::size_t last) {
    Range& range = ranges[index];
    std::vector<const Synset*> synsets;
    std::string record;
    for (std::size_t i = first; i < last; ++i) {
      synsets.clear();
      reader.AppendSynSets(lemmas[i], synsets);
      auto pick = WordPicker::PickFirst(synsets);
      if (!pick) continue;
      record.clear();
      engine::AppendJsonText(record, RecordOf(*pick));
      range.length += record.size() + (range.picks.empty() ? 0 : 1);
      range.picks.push_back(*pick);
    }
  });

  std::size_t size = kOpen.size();
  for (Range& range : ranges) {
    if (range.picks.empty()) continue;
    if (size > kOpen.size()) ++size;  // the comma after the previous range
    range.at = size;
    size += range.length;
  }
  if (size == kOpen.size()) return {};
  size += kClose.size();

  std::string text;
  text.reserve(size);
  ParallelRanges(lemmas.size(), kLemmasPerThread, [&](std::size_t index, std::size_t, std::size_t) {
    PopulatePages(text.data() + ranges[index].at, ranges[index].length);
  });
  text.resize(size);
  ParallelRanges(lemmas.size(), kLemmasPerThread, [&](std::size_t index, std::size_t, std::size_t) {
    const Range& range = ranges[index];
    if (range.picks.empty()) return;
    char* out = text.data() + range.at;
    std::string record;
    for (const PickedWord& pick : range.picks) {
      if (out != text.data() + range.at) *out++ = ',';
      record.clear();
      engine::AppendJsonText(record, RecordOf(pick));
      std::memcpy(out, record.data(), record.size());
      out += record.size();
    }
    // The comma that joins this range to the next one with records.
    if (range.at + range.length < size - kClose.size()) *out = ',';
  });
  std::memcpy(text.data(), kOpen.data(), kOpen.size());
  std::memcpy(text.data() + size - kClose.size(), kClose.data(), kClose.size());
  return text;
}

}  // namespace tools::wordnet
