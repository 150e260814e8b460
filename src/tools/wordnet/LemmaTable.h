#pragma once
// Open-addressing hash table from a lemma to its senses. The walk of a whole database asks it
// hundreds of thousands of times, so it keeps entries in one array and probes a flat slot
// array instead of chasing list nodes.

#include <cstdint>
#include <string_view>
#include <vector>

namespace tools::wordnet::detail {

struct LemmaEntry {
  std::string_view lemma;
  std::uint64_t hash = 0;
  std::uint32_t firstSense = 0;  // into the owner's sense list
  std::uint32_t senseCount = 0;
  std::uint32_t taggedSenseCount = 0;
};

class LemmaTable {
 public:
  // Prepares room for about count lemmas.
  void Reserve(std::size_t count);
  // Adds entry; false (and nothing added) when its lemma is already present.
  bool Insert(LemmaEntry entry);
  // The entry of lemma, or null.
  const LemmaEntry* Find(std::string_view lemma) const { return Find(lemma, Hash(lemma)); }
  // Same, with Hash(lemma) already known (one hash serves every part of speech's table).
  const LemmaEntry* Find(std::string_view lemma, std::uint64_t hash) const;
  std::size_t Size() const { return entries_.size(); }
  void Clear();

  static std::uint64_t Hash(std::string_view text);

 private:
  void Grow();
  std::size_t FindSlot(std::string_view lemma, std::uint64_t hash) const;

  std::vector<LemmaEntry> entries_;
  std::vector<std::uint32_t> slots_;  // entry number + 1, 0 when free
};

}  // namespace tools::wordnet::detail
