#include "tools/wordnet/LemmaTable.h"

namespace tools::wordnet::detail {

std::uint64_t LemmaTable::Hash(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash ^ (hash >> 29);
}

void LemmaTable::Reserve(std::size_t count) {
  entries_.reserve(count);
  std::size_t wanted = 16;
  while (wanted < count * 2) wanted *= 2;
  if (wanted > slots_.size()) {
    slots_.assign(wanted, 0);
    for (std::uint32_t i = 0; i < entries_.size(); ++i) slots_[FindSlot(entries_[i].lemma, entries_[i].hash)] = i + 1;
  }
}

void LemmaTable::Grow() { Reserve(slots_.empty() ? 8 : slots_.size()); }

std::size_t LemmaTable::FindSlot(std::string_view lemma, std::uint64_t hash) const {
  std::size_t mask = slots_.size() - 1;
  std::size_t slot = static_cast<std::size_t>(hash) & mask;
  while (slots_[slot] != 0) {
    const LemmaEntry& entry = entries_[slots_[slot] - 1];
    if (entry.hash == hash && entry.lemma == lemma) return slot;
    slot = (slot + 1) & mask;
  }
  return slot;
}

bool LemmaTable::Insert(LemmaEntry entry) {
  if ((entries_.size() + 1) * 2 > slots_.size()) Grow();
  entry.hash = Hash(entry.lemma);
  std::size_t slot = FindSlot(entry.lemma, entry.hash);
  if (slots_[slot] != 0) return false;
  entries_.push_back(entry);
  slots_[slot] = static_cast<std::uint32_t>(entries_.size());
  return true;
}

const LemmaEntry* LemmaTable::Find(std::string_view lemma, std::uint64_t hash) const {
  if (slots_.empty()) return nullptr;
  std::uint32_t number = slots_[FindSlot(lemma, hash)];
  return number == 0 ? nullptr : &entries_[number - 1];
}

void LemmaTable::Clear() {
  entries_.clear();
  slots_.clear();
}

}  // namespace tools::wordnet::detail
