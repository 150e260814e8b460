#include "tools/dictionary/AcceptedTextSet.h"

namespace tools {
namespace {

constexpr std::size_t kSmallestTable = 1024;

std::uint32_t High(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

}  // namespace

void AcceptedTextSet::Clear() {
  // The memory goes too: a table for a whole dictionary is tens of megabytes.
  std::vector<Slot>().swap(slots_);
  count_ = 0;
}

void AcceptedTextSet::Reserve(std::size_t texts) {
  // Only an empty table is made larger ahead: a full one grows as it fills.
  if (count_ > 0) return;
  std::size_t size = slots_.empty() ? kSmallestTable : slots_.size();
  while (texts * 2 > size) size *= 2;
  if (size > slots_.size()) slots_.assign(size, Slot{});
}

void AcceptedTextSet::Grow(const TextOf& textOf) {
  // Rare (the import reserves room for every entry): the hashes are worked out again rather
  // than kept, eight bytes an entry for the whole import.
  slots_.assign(slots_.empty() ? kSmallestTable : slots_.size() * 2, Slot{});
  for (std::uint32_t entry = 0; entry < count_; ++entry) Place(Hash(textOf(entry)), entry);
}

void AcceptedTextSet::Place(std::uint64_t hash, std::uint32_t entry) {
  // The mask works as a remainder only because the size is a power of two.
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = static_cast<std::size_t>(hash) & mask;
  while (slots_[at].entryPlusOne != 0) at = (at + 1) & mask;
  slots_[at] = Slot{High(hash), entry + 1};
}

void AcceptedTextSet::Add(std::uint64_t hash, const TextOf& textOf) {
  if ((std::size_t{count_} + 1) * 2 > slots_.size()) Grow(textOf);
  Place(hash, count_++);
}

bool AcceptedTextSet::Contains(std::string_view text, std::uint64_t hash, const TextOf& textOf) const {
  if (slots_.empty()) return false;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = static_cast<std::size_t>(hash) & mask; slots_[at].entryPlusOne != 0; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.hashHigh == High(hash) && textOf(slot.entryPlusOne - 1) == text) return true;
  }
  return false;
}

}  // namespace tools
