#pragma once
// English function words: pronouns, determiners and quantifiers, prepositions, conjunctions,
// auxiliary and modal verbs, and the pointing adverbs (here, there, now, then). The database files
// some of them as nouns or adjectives ("all", "there"), but no card can define them fairly.

#include <string_view>

namespace tools::curation {

class FunctionWords {
 public:
  // True for a function word (lower case).
  static bool Contains(std::string_view word);
};

}  // namespace tools::curation
