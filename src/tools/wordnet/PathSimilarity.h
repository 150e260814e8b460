#pragma once
// Shortest-path similarity of two synsets over the hypernym graph: climb from both, find the
// shared ancestor that minimises the sum of the two climbs, score 1 / (1 + that sum).

namespace tools::wordnet {

class WordNetEngine;
struct Synset;

class PathSimilarity {
 public:
  // 1 for the same synset, in (0, 1) through a shared hypernym, 0 when none is shared.
  static double Between(const WordNetEngine& reader, const Synset& first, const Synset& second);
};

}  // namespace tools::wordnet
