#pragma once
// The builder's rule for choosing one answer word per lemma: walk the lemma's synsets in order,
// pass over number synsets, and take the first word that is free of markup characters and
// digits and not written wholly in capitals.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "tools/wordnet/Synset.h"

namespace tools::wordnet {

struct PickedWord {
  std::string_view word;
  const Synset* synset = nullptr;
};

class WordPicker {
 public:
  // False for an absent synset; true when one of its words reads as a 32-bit integer above 0.
  static bool IsWordIsDigit(const Synset* synset);
  // True when word may become an answer (see the class comment).
  static bool IsUsableWord(std::string_view word);
  // The pick of one lemma from its synsets, in the reader's order; none when nothing is usable.
  static std::optional<PickedWord> PickFirst(std::span<const Synset* const> synsets);
  // One pick per lemma that has a usable word, in lemma order.
  static std::vector<PickedWord> Pick(const std::vector<std::vector<const Synset*>>& wordItems);

 private:
  // The picks of the lemmas first..last.
  static std::vector<PickedWord> PickRange(const std::vector<std::vector<const Synset*>>& wordItems,
                                           std::size_t first, std::size_t last);
};

}  // namespace tools::wordnet
