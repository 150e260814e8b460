#pragma once
// The texts an import has accepted, remembered by hash with the number of the entry that holds
// each, so a word or definition is never copied just to be looked up again. A flat table with
// linear probing: hundreds of thousands of lookups touch one array, not a node per text. Equal
// hashes are confirmed against the entry's own text.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace tools {

class AcceptedTextSet {
 public:
  // Gives the text of an entry by its number.
  using TextOf = std::function<std::string_view(std::uint32_t entry)>;

  // The hash a text is remembered by (worked out ahead, perhaps on another thread).
  static std::uint64_t Hash(std::string_view text) { return std::hash<std::string_view>{}(text); }

  void Clear();
  // Room for this many texts, so adding them never rebuilds the table.
  void Reserve(std::size_t texts);
  // Starts loading the part of the table a lookup of hash reads, so that lookups of texts
  // coming soon overlap their waits for memory.
  void Prefetch(std::uint64_t hash) const {
    if (!slots_.empty()) __builtin_prefetch(&slots_[static_cast<std::size_t>(hash) & (slots_.size() - 1)]);
  }
  // Remembers the next entry, whose text has this hash: entries are numbered 0, 1, 2… in the
  // order they are added. textOf gives the texts added before, should the table have to grow.
  void Add(std::uint64_t hash, const TextOf& textOf);
  // True when an added entry's text equals text, whose hash is given.
  bool Contains(std::string_view text, std::uint64_t hash, const TextOf& textOf) const;

 private:
  // Eight bytes a slot: the table's place comes from the hash's low bits, the slot keeps its
  // high half to tell most other texts apart without reading them.
  struct Slot {
    std::uint32_t hashHigh = 0;
    std::uint32_t entryPlusOne = 0;  // 0: the slot is free
  };
  // A table twice the size, the entries placed again by their texts' hashes.
  void Grow(const TextOf& textOf);
  void Place(std::uint64_t hash, std::uint32_t entry);

  std::vector<Slot> slots_;  // a power of two long, at most half full
  std::uint32_t count_ = 0;  // entries added
};

}  // namespace tools
