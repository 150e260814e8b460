#pragma once
// Turns a word database into one a player enjoys. Per answer word it keeps one record: the one
// whose definition is the word's main sense (its most tagged noun or adjective sense) when the
// lexical database is at hand, else the word's first noun or adjective record. A word is dropped
// when it is not a plain lower-case word, is uncommon (not in the everyday word list, or tagged
// too rarely in the concordance texts), is a function word, has no noun or adjective sense, is
// really a verb or adverb (its most tagged sense is one and leads the main sense by the verb lead
// or more), has no record showing its main sense, is offensive, or when the kept card gives it
// away (naming it, or by stem), or when the editor left it out. A word with an editor's clue
// keeps the gloss for reference behind the clue ("clue; gloss"), so its card shows the clue. The
// most familiar words come first (by frequency band, things a player can picture first within a
// band, then by tag count) so the first chapters are
// the easiest.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/SerializedWord.h"
#include "tools/curation/CommonWordList.h"
#include "tools/curation/EditorFile.h"
#include "tools/curation/FrequencyBands.h"
#include "tools/curation/MainSense.h"
#include "tools/curation/OffensiveWords.h"
#include "tools/curation/StemCheck.h"
#include "tools/curation/TagCountList.h"

namespace tools::curation {

struct CurationOptions {
  const CommonWordList* commonWords = nullptr;  // null: no word-list test
  const TagCountList* tagCounts = nullptr;      // null: no tag-count test, input order kept
  const MainSense* mainSense = nullptr;         // null: the first noun or adjective record is kept
  const StemCheck* stems = nullptr;             // null: only a card naming its word gives it away
  std::uint32_t minTagCount = 1;                // fewer tags than this: too rare
  std::uint32_t verbLead = 4;                   // a verb/adverb sense with this many times the main sense's tags wins
  std::size_t limit = 0;                        // keep at most this many (0: all)
  const ClueFile* clues = nullptr;              // null: cards show the gloss
  const LeftOutList* leftOut = nullptr;         // null: no word is left out by hand
  const FrequencyBands* bands = nullptr;        // null: order by tag count alone
};

// Records read and not plain are counted in records; every other figure in words.
struct CurationReport {
  std::size_t read = 0;
  std::size_t notPlain = 0;
  std::size_t words = 0;
  std::size_t uncommon = 0;
  std::size_t functionWords = 0;
  std::size_t noNounOrAdjective = 0;
  std::size_t verbOrAdverbAhead = 0;
  std::size_t mainSenseMissing = 0;
  std::size_t leftOut = 0;
  std::size_t offensive = 0;
  std::size_t givesAnswerAway = 0;
  std::size_t overLimit = 0;
  std::size_t kept = 0;
  std::size_t clued = 0;
  // "<line>: <answer>: ..." for every clue whose part of speech is not that of the kept sense.
  std::vector<std::string> clueMismatches;
};

class EnglishCurator {
 public:
  EnglishCurator(CurationOptions options, const OffensiveWords& offensive)
      : options_(options), offensive_(offensive) {}

  // The kept records (the same objects), one per word, most familiar first; report counts every
  // drop by reason.
  std::vector<std::shared_ptr<data::SerializedWord>> Curate(
      const std::vector<std::shared_ptr<data::SerializedWord>>& words, CurationReport& report) const;

  // True when the definition's first part (its card) contains word, ignoring case.
  static bool CardGivesAnswerAway(const data::SerializedWord& record);

 private:
  using Records = std::vector<std::shared_ptr<data::SerializedWord>>;
  enum class Verdict { Kept, Uncommon, LeftOut, FunctionWord, NoNounOrAdjective, VerbOrAdverbAhead, MainSenseMissing,
                       Offensive, GivesAnswerAway };

  // Picks the record to keep among the records of one word, or says why the word goes.
  // concrete: whether the main sense is a thing a player can picture (see IsConcrete).
  Verdict Choose(const std::string& word, const Records& records, std::shared_ptr<data::SerializedWord>& chosen,
                 bool& concrete, CurationReport& report) const;
  // The record with the editor's clue in front of its gloss, or the record itself without a clue.
  std::shared_ptr<data::SerializedWord> WithClue(const std::shared_ptr<data::SerializedWord>& record,
                                                 CurationReport& report) const;
  bool GivesAway(const data::SerializedWord& record) const;

  CurationOptions options_;
  const OffensiveWords& offensive_;
};

}  // namespace tools::curation
