#pragma once
// The three questions the builder's word check puts to the reader: every synset of the word,
// its most common noun synset, and its similarity with itself.

#include <string>
#include <vector>

#include "tools/wordnet/WordNetEngine.h"

namespace tools::wordnet {

struct WordCheck {
  std::vector<const Synset*> synsets;         // all parts of speech
  const Synset* mostCommonNoun = nullptr;
  double selfSimilarity = 0.0;

  // Asks reader about word.
  static WordCheck Ask(const WordNetEngine& reader, const std::string& word);
  // The answers as lines for a person: one per synset, then the noun sense and the similarity.
  std::string Describe(const std::string& word) const;
};

}  // namespace tools::wordnet
