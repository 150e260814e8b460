#pragma once
// The rules every shown card keeps, in both languages, as an editor would check them:
//   length       at most 60 characters shown
//   sentence     sentence case: a capital first letter and no other capitals (so no proper nouns)
//   labels       no dictionary labels or abbreviations: "(", ")", "`", "e.g.", "esp.", "etc."
//   quotations   no quotations or attributions: quotation marks, guillemets, " - "
//   giveaway     its answer does not stand in it, even inside a word, and no answer of its level
//                shares a word family (Snowball stems) or, in Russian, a root behind a prefix
//                (RussianRoots) with one of its words
//   family game  no violence, death, crime, religion, drink, divorce or innuendo as its subject
// The card is what the player sees: the definition up to its first ";".

#include <string>
#include <string_view>
#include <vector>

#include "tools/curation/RussianRoots.h"
#include "tools/curation/StemCheck.h"

namespace tools::curation {

class ClueRules {
 public:
  static constexpr std::size_t kLongestCard = 60;

  explicit ClueRules(const StemCheck& stems) : stems_(stems), roots_(stems) {}

  // The names of the rules card breaks, for answer among the answers of its level (answer
  // included); empty when it keeps them all.
  std::vector<std::string> Broken(std::string_view card, std::string_view answer,
                                  const std::vector<std::string>& levelAnswers) const;
  // True when card gives candidate away by word family or (Russian) root.
  bool GivesAway(std::string_view card, std::string_view candidate) const;

 private:
  bool UnfitForFamilies(std::string_view card) const;

  const StemCheck& stems_;
  RussianRoots roots_;
};

}  // namespace tools::curation
