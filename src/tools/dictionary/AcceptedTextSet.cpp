#include "tools/dictionary/AcceptedTextSet.h"

namespace tools {

void AcceptedTextSet::Clear() {
  slots_.clear();
  count_ = 0;
}

void AcceptedTextSet::Grow() {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(old.empty() ? 1024 : old.size() * 2, Slot{});
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (!slot.used) continue;
    std::size_t at = static_cast<std::size_t>(slot.hash) & mask;
    while (slots_[at].used) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

void AcceptedTextSet::Add(std::uint64_t hash, std::uint32_t entry) {
  if ((count_ + 1) * 2 > slots_.size()) Grow();
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = static_cast<std::size_t>(hash) & mask;
  while (slots_[at].used) at = (at + 1) & mask;
  slots_[at] = Slot{hash, entry, true};
  ++count_;
}

bool AcceptedTextSet::Contains(std::u16string_view text, std::uint64_t hash, const TextOf& textOf) const {
  if (slots_.empty()) return false;
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = static_cast<std::size_t>(hash) & mask; slots_[at].used; at = (at + 1) & mask) {
    if (slots_[at].hash == hash && textOf(slots_[at].entry) == text) return true;
  }
  return false;
}

}  // namespace tools
