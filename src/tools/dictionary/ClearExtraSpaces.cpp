/*
 * Copies the text in one pass, dropping each space that directly follows another, so a run keeps
 * its first space.
 */
#include "tools/dictionary/ClearExtraSpaces.h"

namespace tools {

std::u16string ClearExtraSpaces(std::u16string_view origin) {
  std::u16string result;
  result.reserve(origin.size());
  bool previousWasSpace = false;
  for (char16_t c : origin) {
    const bool isSpace = c == u' ';
    if (!(isSpace && previousWasSpace)) result.push_back(c);
    previousWasSpace = isSpace;
  }
  return result;
}

}  // namespace tools
