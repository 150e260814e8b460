#include "tools/curation/EnglishCurator.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <unordered_set>

#include "tools/curation/PlainWord.h"

namespace tools::curation {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

bool EnglishCurator::CardGivesAnswerAway(const data::SerializedWord& record) {
  std::string_view definition = record.defenition;
  std::string card = Lower(definition.substr(0, definition.find(';')));
  return card.find(Lower(record.word)) != std::string::npos;
}

std::vector<std::shared_ptr<data::SerializedWord>> EnglishCurator::Curate(
    const std::vector<std::shared_ptr<data::SerializedWord>>& words, CurationReport& report) const {
  struct Candidate {
    std::shared_ptr<data::SerializedWord> record;
    std::uint32_t tags = 0;
    std::size_t position = 0;
  };
  std::vector<Candidate> candidates;
  std::unordered_set<std::string> seen;
  report = {};
  for (const auto& record : words) {
    ++report.read;
    if (record == nullptr || !IsPlainWord(record->word)) {
      ++report.notPlain;
      continue;
    }
    std::uint32_t tags = options_.tagCounts ? options_.tagCounts->Count(record->word) : 0;
    if ((options_.commonWords && !options_.commonWords->Contains(record->word)) ||
        (options_.tagCounts && tags < options_.minTagCount)) {
      ++report.uncommon;
      continue;
    }
    if (offensive_.IsOffensive(record->word, record->defenition)) {
      ++report.offensive;
      continue;
    }
    if (record->defenition.empty() || CardGivesAnswerAway(*record)) {
      ++report.givesAnswerAway;
      continue;
    }
    if (!seen.insert(record->word).second) {
      ++report.repeated;
      continue;
    }
    candidates.push_back({record, tags, candidates.size()});
  }
  // Most tagged first; equal counts keep their input order so runs are reproducible.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.tags > b.tags; });
  if (options_.limit != 0 && candidates.size() > options_.limit) {
    report.overLimit = candidates.size() - options_.limit;
    candidates.resize(options_.limit);
  }
  std::vector<std::shared_ptr<data::SerializedWord>> kept;
  kept.reserve(candidates.size());
  for (Candidate& candidate : candidates) kept.push_back(std::move(candidate.record));
  report.kept = kept.size();
  return kept;
}

}  // namespace tools::curation
