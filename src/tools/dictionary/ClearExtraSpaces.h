#pragma once
// Space clean-up used on dictionary definitions once line breaks and reference numbers are gone.

#include <string>
#include <string_view>

namespace tools {

// Shortens every run of two or more U+0020 spaces in text to one; nothing else changes. The
// same for UTF-16 and UTF-8, whose spaces are one code unit each.
template <class Char>
void ClearExtraSpacesInPlace(std::basic_string<Char>& text) {
  std::size_t kept = 0;
  bool previousWasSpace = false;
  for (const Char c : text) {
    const bool isSpace = c == Char(' ');
    if (!(isSpace && previousWasSpace)) text[kept++] = c;
    previousWasSpace = isSpace;
  }
  text.resize(kept);
}

// Returns origin with every run of two or more U+0020 spaces shortened to one.
std::u16string ClearExtraSpaces(std::u16string_view origin);

}  // namespace tools
