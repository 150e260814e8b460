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
  using TextOf = std::function<std::u16string_view(std::uint32_t entry)>;

  // The hash a text is remembered by (worked out ahead, perhaps on another thread).
  static std::uint64_t Hash(std::u16string_view text) { return std::hash<std::u16string_view>{}(text); }

  void Clear();
  // Remembers the entry whose text has this hash.
  void Add(std::uint64_t hash, std::uint32_t entry);
  // True when an added entry's text equals text, whose hash is given.
  bool Contains(std::u16string_view text, std::uint64_t hash, const TextOf& textOf) const;

 private:
  struct Slot {
    std::uint64_t hash = 0;
    std::uint32_t entry = 0;
    bool used = false;
  };
  void Grow();

  std::vector<Slot> slots_;  // a power of two long, at most half full
  std::size_t count_ = 0;
};

}  // namespace tools
