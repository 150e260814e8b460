#pragma once
// Open-addressing hash table from a lemma to its senses. The walk of a whole database asks it
// hundreds of thousands of times, so it keeps entries in one array and probes a flat slot
// array instead of chasing list nodes. Each slot carries part of its entry's hash, so a lemma
// that is not there (most probes of the walk) is turned away without touching the entries.
// Entries are made in place, from several threads if need be, and indexed in one go.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace tools::wordnet::detail {

struct LemmaEntry {
  std::string_view lemma;
  std::uint64_t hash = 0;        // Hash(lemma)
  std::uint32_t firstSense = 0;  // into the owner's sense list
  std::uint32_t senseCount = 0;
  std::uint32_t taggedSenseCount = 0;
};

class LemmaTable {
 public:
  // Room for count entries, left unmade: the caller makes each one in place (placement new),
  // any number of threads side by side, before Index. Drops what the table held.
  LemmaEntry* Allocate(std::size_t count);
  // Hashes the first count entries into the slots, in order; returns the number of the first
  // entry whose lemma an earlier one already has (the table then holds the entries before it).
  std::optional<std::size_t> Index(std::size_t count);
  // The entry of lemma, or null.
  const LemmaEntry* Find(std::string_view lemma) const { return Find(lemma, Hash(lemma)); }
  // Same, with Hash(lemma) already known (one hash serves every part of speech's table).
  const LemmaEntry* Find(std::string_view lemma, std::uint64_t hash) const;
  // Entries in the order they were made.
  const LemmaEntry* Entries() const { return entries_.get(); }
  LemmaEntry* Entries() { return entries_.get(); }
  std::size_t Size() const { return size_; }
  void Clear();

  static std::uint64_t Hash(std::string_view text);

 private:
  struct FreeMemory {
    void operator()(LemmaEntry* entries) const;
  };
  // A slot: the entry number + 1 in the low half (0 when free), the hash's high half above.
  static std::uint64_t SlotOf(std::uint64_t hash, std::size_t entry) { return (hash & ~0xFFFFFFFFull) | (entry + 1); }
  std::size_t FindSlot(std::string_view lemma, std::uint64_t hash) const;

  std::unique_ptr<LemmaEntry, FreeMemory> entries_;
  std::size_t size_ = 0;
  std::vector<std::uint64_t> slots_;
};

}  // namespace tools::wordnet::detail
