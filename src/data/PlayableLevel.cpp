/*
 * Checks one level in a fixed order (word count, ring size, then each word from first to last) and
 * answers the first fault as readable text. Fault and PoolFault differ only in the shortest ring
 * they pass to Check.
 */
#include "data/PlayableLevel.h"

#include <algorithm>
#include <string_view>

#include "platform/base/Text.h"

namespace data {
namespace {

// True when every letter of word can be taken from a different tile of ring.
bool TraceableOn(std::u16string word, std::u16string ring) {
  std::sort(word.begin(), word.end());
  // std::includes needs both sides sorted, and it counts repeats: "noon" sorts to "nnoo" and fails
  // on the ring "denot", which has only one n.
  std::sort(ring.begin(), ring.end());
  return std::includes(ring.begin(), ring.end(), word.begin(), word.end());
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  quoted.append(text).append("\"");
  return quoted;
}

}  // namespace

std::optional<std::string> PlayableLevel::Fault(const LevelCollection& level) { return Check(level, kShortestRing); }

std::optional<std::string> PlayableLevel::PoolFault(const LevelCollection& level) {
  // A ring below three letters could not hold even the shortest word, so that is the limit here: a
  // four-letter ring passes this check and fails Fault.
  return Check(level, kShortestWord);
}

std::optional<std::string> PlayableLevel::Check(const LevelCollection& level, std::size_t shortestRing) {
  if (level.words.size() != kWordCount) {
    return "it has " + std::to_string(level.words.size()) + " words, not " + std::to_string(kWordCount);
  }
  const std::size_t ringSize = level.Letters.size();
  if (ringSize < shortestRing || ringSize > kLongestRing) {
    return "its ring has " + std::to_string(ringSize) + " letters, not " + std::to_string(shortestRing) + " to " +
           std::to_string(kLongestRing);
  }
  const std::u16string ring = engine::text::ToLower(std::u16string_view(level.Letters.data(), ringSize));
  for (std::size_t i = 0; i < level.words.size(); ++i) {
    const std::string number = "word " + std::to_string(i + 1);
    if (!level.words[i]) return number + " is missing";
    const std::string& word = level.words[i]->word;
    const std::u16string word16 = engine::text::ToLower(engine::text::ToUtf16(word));
    // Length is measured after conversion to UTF-16, so a three-letter Cyrillic word, six bytes in
    // UTF-8, is long enough.
    if (word16.size() < kShortestWord) {
      return number + " " + Quoted(word) + " is shorter than " + std::to_string(kShortestWord) + " letters";
    }
    if (!TraceableOn(word16, ring)) return number + " " + Quoted(word) + " cannot be traced on the ring";
  }
  return std::nullopt;
}

}  // namespace data
