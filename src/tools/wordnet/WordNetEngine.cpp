#include "tools/wordnet/WordNetEngine.h"

#include <algorithm>
#include <thread>

#include "tools/wordnet/DataLineParser.h"
#include "tools/wordnet/IndexLineParser.h"
#include "tools/wordnet/LineWalker.h"
#include "tools/wordnet/PathSimilarity.h"

namespace tools::wordnet {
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

}  // namespace

void WordNetEngine::AddDataSource(std::shared_ptr<const TextSource> source, PartOfSpeech pos) {
  parts_[PartOfSpeechIndex(pos)].dataSources.push_back(std::move(source));
}

void WordNetEngine::AddIndexSource(std::shared_ptr<const TextSource> source, PartOfSpeech pos) {
  parts_[PartOfSpeechIndex(pos)].indexSources.push_back(std::move(source));
}

std::optional<WordNetError> WordNetEngine::Load() {
  Clear();
  // Every file parses on its own thread; the index offsets are then resolved against the
  // parsed data files, one thread per part of speech. Errors are reported in file order.
  std::array<std::optional<WordNetError>, 4> dataErrors, indexErrors, resolveErrors;
  {
    std::vector<std::jthread> workers;
    for (PartOfSpeech pos : kAllPartsOfSpeech) {
      int i = PartOfSpeechIndex(pos);
      workers.emplace_back([this, &dataErrors, pos, i] { dataErrors[i] = LoadData(parts_[i], pos); });
      workers.emplace_back([this, &indexErrors, pos, i] { indexErrors[i] = LoadIndex(parts_[i], pos, lemmas_[i]); });
    }
  }
  std::optional<WordNetError> error = FirstError(dataErrors, indexErrors);
  if (!error) {
    {
      std::vector<std::jthread> workers;
      for (int i = 0; i < 4; ++i) {
        workers.emplace_back([this, &resolveErrors, i] { resolveErrors[i] = ResolveSenses(parts_[i]); });
      }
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

std::optional<WordNetError> WordNetEngine::ResolveSenses(Part& part) {
  if (part.indexSources.empty()) return std::nullopt;
  for (std::size_t i = 0; i < part.senses.size(); ++i) {
    auto number = SynsetNumber(part, part.senses[i]);
    if (!number) {
      return WordNetError{part.indexSources.front()->Name(), part.senseLines[i],
                          "synset offset " + OffsetText(part.senses[i]) + " is not in " +
                              part.dataSources.front()->Name()};
    }
    part.senses[i] = *number;
  }
  part.senseLines = {};
  return std::nullopt;
}

void WordNetEngine::Clear() {
  loaded_ = false;
  for (Part& part : parts_) {
    part.synsets.clear();
    part.byOffset.clear();
    part.lemmas.Clear();
    part.senses.clear();
    part.senseLines.clear();
  }
  for (auto& group : lemmas_) group.clear();
}

std::optional<WordNetError> WordNetEngine::LoadData(Part& part, PartOfSpeech pos) {
  if (part.dataSources.empty()) return std::nullopt;
  if (part.dataSources.size() > 1) {
    return WordNetError{part.dataSources[1]->Name(), 0,
                        "a second data file for " + std::string(PartOfSpeechName(pos))};
  }
  const TextSource& source = *part.dataSources.front();
  std::vector<std::size_t> lineNumbers;
  // A synset line is rarely shorter than 100 bytes; reserving avoids regrowth on the big files.
  part.synsets.reserve(source.Text().size() / 100);
  detail::LineWalker lines(source.Text());
  while (lines.Next()) {
    Synset& synset = part.synsets.emplace_back();
    std::string fault = DataLineParser::Parse(lines.Line(), pos, synset);
    if (!fault.empty()) return WordNetError{source.Name(), lines.Number(), fault};
    lineNumbers.push_back(lines.Number());
  }
  part.byOffset.reserve(part.synsets.size());
  for (std::uint32_t i = 0; i < part.synsets.size(); ++i) part.byOffset.emplace_back(part.synsets[i].offset, i);
  if (!std::is_sorted(part.byOffset.begin(), part.byOffset.end())) std::sort(part.byOffset.begin(), part.byOffset.end());
  auto duplicate = std::adjacent_find(part.byOffset.begin(), part.byOffset.end(),
                                      [](const auto& a, const auto& b) { return a.first == b.first; });
  if (duplicate != part.byOffset.end()) {
    std::uint32_t later = std::max(duplicate->second, (duplicate + 1)->second);
    return WordNetError{source.Name(), lineNumbers[later],
                        "synset offset " + OffsetText(duplicate->first) + " appears twice"};
  }
  return std::nullopt;
}

std::optional<WordNetError> WordNetEngine::LoadIndex(Part& part, PartOfSpeech pos,
                                                     std::vector<std::string_view>& lemmas) {
  if (part.indexSources.empty()) return std::nullopt;
  if (part.indexSources.size() > 1) {
    return WordNetError{part.indexSources[1]->Name(), 0,
                        "a second index file for " + std::string(PartOfSpeechName(pos))};
  }
  const TextSource& source = *part.indexSources.front();
  if (part.dataSources.empty()) {
    return WordNetError{source.Name(), 0, "no data file for " + std::string(PartOfSpeechName(pos))};
  }
  // An index line is about 35 bytes on average.
  std::size_t expected = source.Text().size() / 30;
  part.lemmas.Reserve(expected);
  lemmas.reserve(expected);
  IndexLine entry;
  detail::LineWalker lines(source.Text());
  while (lines.Next()) {
    std::string fault = IndexLineParser::Parse(lines.Line(), pos, entry);
    if (!fault.empty()) return WordNetError{source.Name(), lines.Number(), fault};
    LemmaEntry lemma{entry.lemma, 0, static_cast<std::uint32_t>(part.senses.size()),
                     static_cast<std::uint32_t>(entry.offsets.size()), entry.taggedSenseCount};
    // Offsets for now; ResolveSenses turns them into synset numbers once the data file is read.
    for (std::uint32_t offset : entry.offsets) {
      part.senses.push_back(offset);
      part.senseLines.push_back(static_cast<std::uint32_t>(lines.Number()));
    }
    if (!part.lemmas.Insert(lemma)) {
      return WordNetError{source.Name(), lines.Number(), "lemma '" + std::string(entry.lemma) + "' appears twice"};
    }
    lemmas.push_back(entry.lemma);
  }
  return std::nullopt;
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
