#include "tools/wordnet/WordNetEngine.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <new>
#include <thread>
#include <type_traits>

#include "platform/base/UsableCores.h"
#include "tools/common/HugePages.h"
#include "tools/wordnet/DataLineParser.h"
#include "tools/wordnet/IndexLineParser.h"
#include "tools/wordnet/LineWalker.h"
#include "tools/wordnet/PathSimilarity.h"

namespace tools::wordnet {

// Synsets are made in place by the parsing threads and never destroyed one by one.
static_assert(std::is_trivially_destructible_v<Synset>);

namespace {

// Index lemmas are lower case with underscores for spaces; fold a query the same way.
std::string FoldLikeIndex(std::string_view word) {
  std::string folded(word);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == ' ') c = '_';
  }
  return folded;
}

// Offsets are shown the way the files write them, eight digits.
std::string OffsetText(std::uint32_t offset) {
  std::string digits = std::to_string(offset);
  return std::string(digits.size() < 8 ? 8 - digits.size() : 0, '0') + digits;
}

// Stretches of about this size keep every thread busy on the large files without making the
// small ones pay for many.
constexpr std::size_t kStretchBytes = std::size_t{1} << 20;
// More threads than this gain little on memory-bound parsing and crowd a shared machine.
constexpr std::size_t kMostThreads = 8;

// text cut into stretches of whole lines of about kStretchBytes.
std::vector<std::string_view> Stretches(std::string_view text) {
  std::vector<std::string_view> stretches;
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = text.size();
    if (text.size() - begin > kStretchBytes) {
      const std::size_t lineEnd = text.find('\n', begin + kStretchBytes);
      if (lineEnd != std::string_view::npos) end = lineEnd + 1;
    }
    stretches.push_back(text.substr(begin, end - begin));
    begin = end;
  }
  return stretches;
}

// Runs job(0) ... job(count - 1) on a few threads, each taking the next job when it is done.
void RunJobs(std::size_t count, const std::function<void(std::size_t)>& job) {
  const std::size_t cores = engine::UsableCores();
  const std::size_t threads = std::min({count, cores, kMostThreads});
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < count; i = next++) job(i);
  };
  std::vector<std::jthread> workers;
  for (std::size_t t = 1; t < threads; ++t) workers.emplace_back(work);
  work();
}

// The 1-based line of the item-th (from 0) synset or lemma line of text: faults found after
// parsing are placed by walking the file again, which only a broken file pays for.
std::size_t LineOfItem(std::string_view text, std::size_t item) {
  detail::LineWalker lines(text);
  for (std::size_t seen = 0; lines.Next(); ++seen) {
    if (seen == item) return lines.Number();
  }
  return lines.Number();
}

}  // namespace

void WordNetEngine::AddDataSource(std::shared_ptr<const TextSource> source, PartOfSpeech pos) {
  parts_[PartOfSpeechIndex(pos)].dataSources.push_back(std::move(source));
}

void WordNetEngine::AddIndexSource(std::shared_ptr<const TextSource> source, PartOfSpeech pos) {
  parts_[PartOfSpeechIndex(pos)].indexSources.push_back(std::move(source));
}

// One stretch of lines of one file, parsed on its own: where it lies in its file and what
// came of it.
struct WordNetEngine::Stretch {
  int part = 0;
  bool index = false;
  const TextSource* source = nullptr;
  std::string_view text;      // whole lines
  std::size_t lines = 0;      // lines in the stretch, header and blank ones included
  std::size_t items = 0;      // synset or lemma lines
  std::size_t firstLine = 0;  // lines of the file before it
  std::size_t firstItem = 0;  // synsets or lemmas of the file before it
  std::size_t table = 0;      // a data stretch's tables in its part
  std::size_t made = 0;       // items parsed before its first fault
  std::optional<WordNetError> fault;
  std::vector<std::uint32_t> senses;  // an index stretch's sense offsets, then synset numbers
  std::size_t firstSense = 0;         // its senses' place in the part's list
  std::optional<std::size_t> unresolved;  // its first sense missing from the data file
};

void WordNetEngine::FreeSynsets::operator()(Synset* synsets) const { ::operator delete(synsets); }

std::optional<WordNetError> WordNetEngine::Load() {
  Clear();
  std::array<std::optional<WordNetError>, 4> dataErrors, indexErrors, resolveErrors;
  std::vector<Stretch> stretches;
  for (PartOfSpeech pos : kAllPartsOfSpeech) {
    const int i = PartOfSpeechIndex(pos);
    Part& part = parts_[i];
    dataErrors[i] = FileError(part, pos, false);
    indexErrors[i] = FileError(part, pos, true);
    for (bool index : {false, true}) {
      const auto& sources = index ? part.indexSources : part.dataSources;
      if ((index ? indexErrors[i] : dataErrors[i]) || sources.empty()) continue;
      for (std::string_view text : Stretches(sources.front()->Text())) {
        Stretch& stretch = stretches.emplace_back();
        stretch.part = i;
        stretch.index = index;
        stretch.source = sources.front().get();
        stretch.text = text;
      }
    }
  }

  // First the lines of every stretch are counted, side by side, so that each part's synsets and
  // lemmas can be given their memory at once and every stretch parsed straight into its place.
  RunJobs(stretches.size(), [&](std::size_t job) { CountLines(stretches[job]); });
  std::array<std::size_t, 4> synsetCounts{}, lemmaCounts{};
  for (std::size_t job = 0; job < stretches.size(); ++job) {
    Stretch& stretch = stretches[job];
    if (job > 0 && stretches[job - 1].source == stretch.source) {
      const Stretch& before = stretches[job - 1];
      stretch.firstLine = before.firstLine + before.lines;
      stretch.firstItem = before.firstItem + before.items;
    }
    auto& count = stretch.index ? lemmaCounts[stretch.part] : synsetCounts[stretch.part];
    count += stretch.items;
    if (!stretch.index) {
      stretch.table = parts_[stretch.part].tables.size();
      parts_[stretch.part].tables.emplace_back();
    }
  }
  for (int i = 0; i < 4; ++i) {
    Part& part = parts_[i];
    if (synsetCounts[i] > 0) {
      part.synsetMemory.reset(static_cast<Synset*>(::operator new(synsetCounts[i] * sizeof(Synset))));
      AdviseHugePages(part.synsetMemory.get(), synsetCounts[i] * sizeof(Synset));
      part.synsets = std::span<Synset>(part.synsetMemory.get(), synsetCounts[i]);
    }
    if (lemmaCounts[i] > 0) part.lemmas.Allocate(lemmaCounts[i]);
  }
  RunJobs(stretches.size(), [&](std::size_t job) { ParseStretch(stretches[job]); });

  // Then each file on its own: the data file's offsets sorted and checked, the index's lemmas
  // hashed and its senses gathered; then the senses turned into synset numbers, stretch by stretch.
  RunJobs(8, [&](std::size_t job) {
    const std::size_t i = job / 2;
    Part& part = parts_[i];
    if (job % 2 == 1) {
      if (!indexErrors[i] && !part.indexSources.empty()) {
        indexErrors[i] = FinishIndex(part, static_cast<int>(i), stretches);
      }
      return;
    }
    if (dataErrors[i] || part.dataSources.empty()) return;
    for (const Stretch& stretch : stretches) {
      if (stretch.part == static_cast<int>(i) && !stretch.index && stretch.fault) {
        dataErrors[i] = stretch.fault;
        return;
      }
    }
    dataErrors[i] = FinishData(part);
  });
  std::optional<WordNetError> error = FirstError(dataErrors, indexErrors);
  if (!error) {
    // Alongside, each part's lemmas are listed for AllWords.
    RunJobs(stretches.size() + 4, [&](std::size_t job) {
      if (job >= stretches.size()) {
        const Part& part = parts_[job - stretches.size()];
        auto& group = lemmas_[job - stretches.size()];
        group.reserve(part.lemmas.Size());
        for (std::size_t k = 0; k < part.lemmas.Size(); ++k) group.push_back(part.lemmas.Entries()[k].lemma);
        return;
      }
      Stretch& stretch = stretches[job];
      if (!stretch.index) return;
      const Part& part = parts_[stretch.part];
      for (std::size_t k = 0; k < stretch.senses.size(); ++k) {
        auto number = SynsetNumber(part, stretch.senses[k]);
        if (!number) {
          stretch.unresolved = k;
          return;
        }
        parts_[stretch.part].senses[stretch.firstSense + k] = *number;
      }
    });
    for (const Stretch& stretch : stretches) {
      if (!stretch.unresolved || resolveErrors[stretch.part]) continue;
      const Part& part = parts_[stretch.part];
      // The lemma whose senses hold the missing one: the last that starts at or before it.
      const std::size_t sense = stretch.firstSense + *stretch.unresolved;
      const LemmaEntry* entries = part.lemmas.Entries();
      std::size_t lemma = stretch.firstItem;
      while (lemma + 1 < stretch.firstItem + stretch.items && entries[lemma + 1].firstSense <= sense) ++lemma;
      resolveErrors[stretch.part] =
          WordNetError{stretch.source->Name(), LineOfItem(stretch.source->Text(), lemma),
                       "synset offset " + OffsetText(stretch.senses[*stretch.unresolved]) + " is not in " +
                           part.dataSources.front()->Name()};
    }
    error = FirstError(resolveErrors, {});
  }
  if (error) {
    Clear();
    return error;
  }
  loaded_ = true;
  return std::nullopt;
}

std::optional<WordNetError> WordNetEngine::FirstError(const std::array<std::optional<WordNetError>, 4>& first,
                                                      const std::array<std::optional<WordNetError>, 4>& second) {
  for (int i = 0; i < 4; ++i) {
    if (first[i]) return first[i];
    if (second[i]) return second[i];
  }
  return std::nullopt;
}

std::optional<WordNetError> WordNetEngine::FileError(const Part& part, PartOfSpeech pos, bool index) {
  const auto& sources = index ? part.indexSources : part.dataSources;
  if (sources.size() > 1) {
    return WordNetError{sources[1]->Name(), 0,
                        std::string(index ? "a second index file for " : "a second data file for ") +
                            std::string(PartOfSpeechName(pos))};
  }
  if (index && !sources.empty() && part.dataSources.empty()) {
    return WordNetError{sources.front()->Name(), 0, "no data file for " + std::string(PartOfSpeechName(pos))};
  }
  return std::nullopt;
}

void WordNetEngine::CountLines(Stretch& stretch) {
  detail::LineWalker lines(stretch.text);
  while (lines.Next()) ++stretch.items;
  stretch.lines = lines.Number();
}

void WordNetEngine::ParseStretch(Stretch& stretch) {
  Part& part = parts_[stretch.part];
  const auto pos = static_cast<PartOfSpeech>(stretch.part);
  detail::LineWalker lines(stretch.text);
  auto fail = [&](std::string fault) {
    stretch.fault = WordNetError{stretch.source->Name(), stretch.firstLine + lines.Number(), std::move(fault)};
  };
  if (!stretch.index) {
    SynsetTables& tables = part.tables[stretch.table];
    tables.Reserve(stretch.text.size());
    Synset* synsets = part.synsets.data() + stretch.firstItem;
    while (lines.Next()) {
      Synset* synset = new (synsets + stretch.made) Synset();
      std::string fault = DataLineParser::Parse(lines.Line(), pos, *synset, tables);
      if (!fault.empty()) return fail(std::move(fault));
      ++stretch.made;
    }
    return;
  }
  // An index line is about 35 bytes and has one or two senses.
  stretch.senses.reserve(stretch.items * 2);
  LemmaEntry* entries = part.lemmas.Entries() + stretch.firstItem;
  IndexLine entry;
  while (lines.Next()) {
    std::string fault = IndexLineParser::Parse(lines.Line(), pos, entry);
    if (!fault.empty()) return fail(std::move(fault));
    // Offsets for now; they become synset numbers once every data file is read.
    new (entries + stretch.made)
        LemmaEntry{entry.lemma, detail::LemmaTable::Hash(entry.lemma), static_cast<std::uint32_t>(stretch.senses.size()),
                   static_cast<std::uint32_t>(entry.offsets.size()), entry.taggedSenseCount};
    stretch.senses.insert(stretch.senses.end(), entry.offsets.begin(), entry.offsets.end());
    ++stretch.made;
  }
}

std::optional<WordNetError> WordNetEngine::FinishData(Part& part) {
  part.byOffset.reserve(part.synsets.size());
  for (std::uint32_t i = 0; i < part.synsets.size(); ++i) part.byOffset.emplace_back(part.synsets[i].offset, i);
  if (!std::is_sorted(part.byOffset.begin(), part.byOffset.end())) std::sort(part.byOffset.begin(), part.byOffset.end());
  auto duplicate = std::adjacent_find(part.byOffset.begin(), part.byOffset.end(),
                                      [](const auto& a, const auto& b) { return a.first == b.first; });
  if (duplicate != part.byOffset.end()) {
    const TextSource& source = *part.dataSources.front();
    std::uint32_t later = std::max(duplicate->second, (duplicate + 1)->second);
    return WordNetError{source.Name(), LineOfItem(source.Text(), later),
                        "synset offset " + OffsetText(duplicate->first) + " appears twice"};
  }
  return std::nullopt;
}

std::optional<WordNetError> WordNetEngine::FinishIndex(Part& part, int pos, std::vector<Stretch>& stretches) {
  // Lemmas up to the first faulty line count; a lemma there twice before it is the first fault.
  std::size_t made = 0;
  std::size_t senseCount = 0;
  const Stretch* faulty = nullptr;
  for (Stretch& stretch : stretches) {
    if (stretch.part != pos || !stretch.index) continue;
    stretch.firstSense = senseCount;
    senseCount += stretch.senses.size();
    made = stretch.firstItem + stretch.made;
    if (stretch.fault) {
      faulty = &stretch;
      break;
    }
  }
  part.senses.resize(senseCount);
  LemmaEntry* entries = part.lemmas.Entries();
  for (const Stretch& stretch : stretches) {
    if (stretch.part != pos || !stretch.index) continue;
    for (std::size_t k = stretch.firstItem; k < stretch.firstItem + stretch.made; ++k) {
      entries[k].firstSense += static_cast<std::uint32_t>(stretch.firstSense);
    }
    if (&stretch == faulty) break;
  }
  if (auto twice = part.lemmas.Index(made)) {
    const TextSource& source = *part.indexSources.front();
    return WordNetError{source.Name(), LineOfItem(source.Text(), *twice),
                        "lemma '" + std::string(entries[*twice].lemma) + "' appears twice"};
  }
  if (faulty != nullptr) return faulty->fault;
  return std::nullopt;
}

void WordNetEngine::Clear() {
  loaded_ = false;
  for (Part& part : parts_) {
    part.synsets = {};
    part.synsetMemory.reset();
    part.tables.clear();
    part.byOffset.clear();
    part.lemmas.Clear();
    part.senses.clear();
  }
  for (auto& group : lemmas_) group.clear();
}

std::optional<std::uint32_t> WordNetEngine::SynsetNumber(const Part& part, std::uint32_t offset) {
  auto found = std::lower_bound(part.byOffset.begin(), part.byOffset.end(), std::make_pair(offset, std::uint32_t{0}));
  if (found == part.byOffset.end() || found->first != offset) return std::nullopt;
  return found->second;
}

const WordNetEngine::LemmaEntry* WordNetEngine::FindLemma(std::string_view word, PartOfSpeech pos) const {
  const Part& part = parts_[PartOfSpeechIndex(pos)];
  return part.lemmas.Find(word);
}

std::vector<const Synset*> WordNetEngine::GetSynSets(std::string_view word, std::span<const PartOfSpeech> parts) const {
  std::vector<const Synset*> result;
  AppendSynSets(word, result, parts);
  return result;
}

void WordNetEngine::AppendSynSets(std::string_view word, std::vector<const Synset*>& out,
                                  std::span<const PartOfSpeech> parts) const {
  if (!loaded_) return;
  // Lemmas from AllWords are already folded; only other queries pay for a copy.
  std::string folded;
  if (word.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ ") != std::string_view::npos) {
    folded = FoldLikeIndex(word);
    word = folded;
  }
  const std::uint64_t hash = detail::LemmaTable::Hash(word);
  for (PartOfSpeech pos : kAllPartsOfSpeech) {
    if (!parts.empty() && std::find(parts.begin(), parts.end(), pos) == parts.end()) continue;
    const Part& part = parts_[PartOfSpeechIndex(pos)];
    const LemmaEntry* lemma = part.lemmas.Find(word, hash);
    if (lemma == nullptr) continue;
    for (std::uint32_t i = 0; i < lemma->senseCount; ++i) {
      out.push_back(&part.synsets[part.senses[lemma->firstSense + i]]);
    }
  }
}

const Synset* WordNetEngine::GetMostCommonSynSet(std::string_view word, PartOfSpeech pos) const {
  if (!loaded_) return nullptr;
  const LemmaEntry* lemma = FindLemma(FoldLikeIndex(word), pos);
  if (lemma == nullptr || lemma->senseCount == 0) return nullptr;
  const Part& part = parts_[PartOfSpeechIndex(pos)];
  return &part.synsets[part.senses[lemma->firstSense]];
}

std::uint32_t WordNetEngine::TaggedSenseCount(std::string_view word, PartOfSpeech pos) const {
  if (!loaded_) return 0;
  const LemmaEntry* lemma = FindLemma(FoldLikeIndex(word), pos);
  return lemma == nullptr ? 0 : lemma->taggedSenseCount;
}

const Synset* WordNetEngine::FindSynset(PartOfSpeech pos, std::uint32_t offset) const {
  const Part& part = parts_[PartOfSpeechIndex(pos)];
  auto number = SynsetNumber(part, offset);
  return number ? &part.synsets[*number] : nullptr;
}

double WordNetEngine::GetWordSimilarity(std::string_view first, std::string_view second) const {
  double best = 0.0;
  std::vector<const Synset*> firstSynsets = GetSynSets(first);
  std::vector<const Synset*> secondSynsets = GetSynSets(second);
  for (const Synset* a : firstSynsets) {
    for (const Synset* b : secondSynsets) {
      if (a->pos == b->pos) best = std::max(best, PathSimilarity::Between(*this, *a, *b));
    }
  }
  return best;
}

}  // namespace tools::wordnet
