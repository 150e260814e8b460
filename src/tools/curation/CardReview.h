#pragma once
// Every card of a chapter file as an editor reviews it: where it is, the answer, the clue the
// player sees, the ring, how common the answer is, and the rules it breaks (ClueRules, and
// "family of X" for an answer whose Snowball stem an earlier answer X of the file has, or, in
// English, that is X with a prefix or the other way round: asleep and sleep).

#include <functional>
#include <string>
#include <vector>

#include "data/LocationCollection.h"
#include "tools/curation/ClueRules.h"

namespace tools::curation {

struct CardRow {
  int chapter = 0;  // 1-based
  int level = 0;    // 1-based
  std::string answer;
  std::string card;
  std::string ring;
  std::string frequency;
  std::vector<std::string> broken;
};

// The rows of file in play order; frequency gives the frequency column of an answer.
std::vector<CardRow> ReviewCards(const data::LocationCollection& file, const ClueRules& rules,
                                 const std::function<std::string(const std::string&)>& frequency);

// The rows as tab-separated text with a header line; "ok" where no rule is broken.
std::string CardTableText(const std::vector<CardRow>& rows);

}  // namespace tools::curation
