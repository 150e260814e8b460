/*
 * Scores two synsets by climbing the hypernym links from each one separately, then looking through
 * the two distance maps for the shared ancestor with the fewest steps in total. Synsets are
 * matched by address, not by offset.
 */
#include "tools/wordnet/PathSimilarity.h"

#include <deque>
#include <limits>
#include <unordered_map>

#include "tools/wordnet/WordNetEngine.h"

namespace tools::wordnet {
namespace {

// Every hypernym ancestor of start (itself included) with its fewest climbing steps.
std::unordered_map<const Synset*, int> Ancestors(const WordNetEngine& reader, const Synset& start) {
  std::unordered_map<const Synset*, int> distance{{&start, 0}};
  std::deque<const Synset*> pending{&start};
  while (!pending.empty()) {
    const Synset* current = pending.front();
    pending.pop_front();
    for (const SynsetLink& link : current->hypernyms) {
      const Synset* parent = reader.FindSynset(link.pos, link.offset);
      // The queue is worked level by level, so the first visit to a parent has the fewest steps;
      // skipping known parents also ends any cycle. A link that resolves to no synset is dropped.
      if (parent == nullptr || distance.contains(parent)) continue;
      distance.emplace(parent, distance[current] + 1);
      pending.push_back(parent);
    }
  }
  return distance;
}

}  // namespace

double PathSimilarity::Between(const WordNetEngine& reader, const Synset& first, const Synset& second) {
  if (&first == &second) return 1.0;
  auto fromFirst = Ancestors(reader, first);
  auto fromSecond = Ancestors(reader, second);
  int shortest = std::numeric_limits<int>::max();
  for (const auto& [ancestor, steps] : fromFirst) {
    auto other = fromSecond.find(ancestor);
    if (other != fromSecond.end() && steps + other->second < shortest) shortest = steps + other->second;
  }
  if (shortest == std::numeric_limits<int>::max()) return 0.0;
  // Climbs of 1 and 2 steps sum to 3 and score 1 / 4 = 0.25.
  return 1.0 / (1.0 + shortest);
}

}  // namespace tools::wordnet
