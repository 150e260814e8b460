#pragma once
// Turns a word database into one a player enjoys: keeps plain lower-case words that are
// common (in the everyday word list, tagged often enough in the concordance texts), drops
// offensive words, definitions whose card gives the answer away and repeated answers, and
// orders the most familiar words first so the first chapters are the easiest.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/SerializedWord.h"
#include "tools/curation/CommonWordList.h"
#include "tools/curation/OffensiveWords.h"
#include "tools/curation/TagCountList.h"

namespace tools::curation {

struct CurationOptions {
  const CommonWordList* commonWords = nullptr;  // null: no word-list test
  const TagCountList* tagCounts = nullptr;      // null: no tag-count test, input order kept
  std::uint32_t minTagCount = 1;                // fewer tags than this: too rare
  std::size_t limit = 0;                        // keep at most this many (0: all)
};

struct CurationReport {
  std::size_t read = 0;
  std::size_t notPlain = 0;
  std::size_t uncommon = 0;
  std::size_t offensive = 0;
  std::size_t givesAnswerAway = 0;
  std::size_t repeated = 0;
  std::size_t overLimit = 0;
  std::size_t kept = 0;
};

class EnglishCurator {
 public:
  EnglishCurator(CurationOptions options, const OffensiveWords& offensive)
      : options_(options), offensive_(offensive) {}

  // The kept records (the same objects), most familiar first; report counts every drop by reason.
  std::vector<std::shared_ptr<data::SerializedWord>> Curate(
      const std::vector<std::shared_ptr<data::SerializedWord>>& words, CurationReport& report) const;

  // True when the definition's first part (its card) contains word, ignoring case.
  static bool CardGivesAnswerAway(const data::SerializedWord& record);

 private:
  CurationOptions options_;
  const OffensiveWords& offensive_;
};

}  // namespace tools::curation
