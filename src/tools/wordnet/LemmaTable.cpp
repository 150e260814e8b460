#include "tools/wordnet/LemmaTable.h"

#include "tools/common/HugePages.h"

#include <algorithm>
#include <new>
#include <type_traits>

namespace tools::wordnet::detail {

// Entries are made in place and never destroyed one by one.
static_assert(std::is_trivially_destructible_v<LemmaEntry>);

void LemmaTable::FreeMemory::operator()(LemmaEntry* entries) const { ::operator delete(entries); }

std::uint64_t LemmaTable::Hash(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  // The low bits pick the slot, the high bits are kept in it: both need the whole text mixed in.
  hash ^= hash >> 29;
  hash *= 0xbf58476d1ce4e5b9ull;
  return hash ^ (hash >> 32);
}

LemmaEntry* LemmaTable::Allocate(std::size_t count) {
  Clear();
  // Raw memory, touched first by whoever makes the entries: a large table is faulted in by the
  // threads that fill it rather than all at once here.
  entries_.reset(static_cast<LemmaEntry*>(::operator new(std::max<std::size_t>(1, count) * sizeof(LemmaEntry))));
  AdviseHugePages(entries_.get(), count * sizeof(LemmaEntry));
  return entries_.get();
}

std::optional<std::size_t> LemmaTable::Index(std::size_t count) {
  std::size_t wanted = 16;
  while (wanted < count * 2) wanted *= 2;
  slots_.clear();
  slots_.reserve(wanted);
  AdviseHugePages(slots_.data(), wanted * sizeof(std::uint64_t));
  slots_.assign(wanted, 0);
  size_ = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const LemmaEntry& entry = entries_.get()[i];
    const std::size_t slot = FindSlot(entry.lemma, entry.hash);
    if (slots_[slot] != 0) return i;
    slots_[slot] = SlotOf(entry.hash, i);
    size_ = i + 1;
  }
  return std::nullopt;
}

std::size_t LemmaTable::FindSlot(std::string_view lemma, std::uint64_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  const std::uint64_t tag = hash & ~0xFFFFFFFFull;
  std::size_t slot = static_cast<std::size_t>(hash) & mask;
  while (slots_[slot] != 0) {
    if ((slots_[slot] & ~0xFFFFFFFFull) == tag) {
      const LemmaEntry& entry = entries_.get()[(slots_[slot] & 0xFFFFFFFFull) - 1];
      if (entry.hash == hash && entry.lemma == lemma) return slot;
    }
    slot = (slot + 1) & mask;
  }
  return slot;
}

const LemmaEntry* LemmaTable::Find(std::string_view lemma, std::uint64_t hash) const {
  if (slots_.empty()) return nullptr;
  const std::uint64_t found = slots_[FindSlot(lemma, hash)];
  return found == 0 ? nullptr : &entries_.get()[(found & 0xFFFFFFFFull) - 1];
}

void LemmaTable::Clear() {
  entries_.reset();
  size_ = 0;
  slots_.clear();
}

}  // namespace tools::wordnet::detail
