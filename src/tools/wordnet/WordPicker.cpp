/*
 * Chooses at most one display word per lemma from its list of synsets. Ranges of lemmas are
 * scanned in parallel, and within a lemma the first usable word of the first acceptable synset
 * wins, so the order of the input decides the result. Lemmas with no usable word are left out, so
 * positions in the result do not match positions in the input.
 */
#include "tools/wordnet/WordPicker.h"

#include <cstdint>
#include <limits>

#include "tools/common/ParallelRanges.h"

namespace tools::wordnet {
namespace {

// Reads text as a decimal 32-bit integer (optional sign, surrounding blanks allowed).
bool ReadsAsPositiveInt32(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return false;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
    // Checked at each digit so that a long run cannot overflow the 64-bit value. 2147483648 gets
    // past this test but fails the final range check.
    if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return false;
  }
  if (negative) value = -value;
  return value > 0 && value <= std::numeric_limits<std::int32_t>::max();
}

bool IsUpperLetter(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

// One numeric word rejects the whole synset: with the words "12" and "dozen", "dozen" is not
// picked from it either.
bool WordPicker::IsWordIsDigit(const Synset* synset) {
  if (synset == nullptr) return false;
  for (std::string_view word : synset->words) {
    if (ReadsAsPositiveInt32(word)) return true;
  }
  return false;
}

bool WordPicker::IsUsableWord(std::string_view word) {
  if (word.find_first_of("|&@:\"()_-") != std::string_view::npos) return false;
  if (word.find_first_of("0123456789") != std::string_view::npos) return false;
  // One character outside A to Z is enough: "Paris" passes, "NATO" does not.
  for (char c : word) {
    if (!IsUpperLetter(c)) return true;
  }
  return false;  // all capitals, or empty
}

std::vector<PickedWord> WordPicker::Pick(const std::vector<std::vector<const Synset*>>& wordItems) {
  // Each lemma gives at most one word, decided by its own synsets alone: ranges of lemmas are
  // picked side by side and joined in order.
  constexpr std::size_t kLemmasPerThread = 8192;
  // Each range fills its own slot, so the threads never append to a shared list.
  std::vector<std::vector<PickedWord>> ranges(ParallelRangeCount(wordItems.size(), kLemmasPerThread));
  ParallelRanges(wordItems.size(), kLemmasPerThread, [&](std::size_t range, std::size_t first, std::size_t last) {
    ranges[range] = PickRange(wordItems, first, last);
  });
  if (ranges.size() == 1) return std::move(ranges.front());
  std::vector<PickedWord> picked;
  std::size_t count = 0;
  for (const auto& range : ranges) count += range.size();
  picked.reserve(count);
  for (const auto& range : ranges) picked.insert(picked.end(), range.begin(), range.end());
  return picked;
}

std::optional<PickedWord> WordPicker::PickFirst(std::span<const Synset* const> synsets) {
  for (const Synset* synset : synsets) {
    if (synset == nullptr || IsWordIsDigit(synset)) continue;
    for (std::string_view word : synset->words) {
      if (IsUsableWord(word)) return PickedWord{word, synset};
    }
  }
  return std::nullopt;
}

std::vector<PickedWord> WordPicker::PickRange(const std::vector<std::vector<const Synset*>>& wordItems,
                                              std::size_t first, std::size_t last) {
  std::vector<PickedWord> picked;
  // A lemma adds at most one word, so this capacity is never exceeded.
  picked.reserve(last - first);
  for (std::size_t lemma = first; lemma < last; ++lemma) {
    if (auto pick = PickFirst(wordItems[lemma])) picked.push_back(*pick);
  }
  return picked;
}

}  // namespace tools::wordnet
