#pragma once
// Answers the player can trace: one word of lower-case letters a-z, nothing else.

#include <string_view>

namespace tools::curation {

// True for a non-empty word made only of the letters a-z.
inline bool IsPlainWord(std::string_view word) {
  if (word.empty()) return false;
  for (char c : word) {
    if (c < 'a' || c > 'z') return false;
  }
  return true;
}

}  // namespace tools::curation
