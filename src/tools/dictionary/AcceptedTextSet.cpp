/*
 * Add numbers entries by the length of hashes_ and places them in slots_; Contains probes from the
 * same starting slot until it meets a free one.
 */
#include "tools/dictionary/AcceptedTextSet.h"

namespace tools {
namespace {

constexpr std::size_t kSmallestTable = 1024;

std::uint32_t High(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

}  // namespace

void AcceptedTextSet::Clear() {
  // The memory goes too: a table for a whole dictionary is tens of megabytes.
  std::vector<Slot>().swap(slots_);
  std::vector<std::uint64_t>().swap(hashes_);
}

void AcceptedTextSet::Reserve(std::size_t texts) {
  // Reserve(1000) starts at 1024 slots and doubles once, as 2000 exceeds 1024.
  std::size_t size = slots_.empty() ? kSmallestTable : slots_.size();
  while (texts * 2 > size) size *= 2;
  if (size > slots_.size()) Rebuild(size);
  hashes_.reserve(texts);
}

void AcceptedTextSet::Grow() { Rebuild(slots_.empty() ? kSmallestTable : slots_.size() * 2); }

void AcceptedTextSet::Rebuild(std::size_t size) {
  slots_.assign(size, Slot{});
  // Slots hold only half of each hash, so places are worked out again from hashes_.
  for (std::size_t entry = 0; entry < hashes_.size(); ++entry) Place(hashes_[entry], static_cast<std::uint32_t>(entry));
}

void AcceptedTextSet::Place(std::uint64_t hash, std::uint32_t entry) {
  // The mask works as a remainder only because the size is a power of two.
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = static_cast<std::size_t>(hash) & mask;
  while (slots_[at].entryPlusOne != 0) at = (at + 1) & mask;
  slots_[at] = Slot{High(hash), entry + 1};
}

void AcceptedTextSet::Add(std::uint64_t hash) {
  // Growing before placing keeps free slots, without which probing would not end. With 1024 slots,
  // the 513th entry triggers it.
  if ((hashes_.size() + 1) * 2 > slots_.size()) Grow();
  Place(hash, static_cast<std::uint32_t>(hashes_.size()));
  hashes_.push_back(hash);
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
