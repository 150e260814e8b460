/*
 * Converts the layout's UTF-16 constants into the code units an entry is read in and adds the
 * numbered reference marks. LayoutIn hands out one shared table per character type, filled by Make
 * on the first call.
 */
#include "tools/dictionary/DictionaryLayoutText.h"

#include <type_traits>

#include "platform/base/Text.h"
#include "tools/dictionary/DictionaryLayout.h"

namespace tools::dictionary_layout {
namespace {

template <class Char>
std::basic_string<Char> In(std::u16string_view text) {
  if constexpr (std::is_same_v<Char, char16_t>) {
    return std::u16string(text);
  } else {
    return engine::text::ToUtf8(text);
  }
}

template <class Char, std::size_t N>
std::array<std::basic_string<Char>, N> AllIn(const std::array<std::u16string_view, N>& texts) {
  std::array<std::basic_string<Char>, N> out;
  for (std::size_t i = 0; i < N; ++i) out[i] = In<Char>(texts[i]);
  return out;
}

// Two patterns per number, the plain one first. For n = 12 the digits come from 12 / 10 and 12 %
// 10, giving "(12)" and then "(12*)"; below 10 the tens digit is left out. At most two digits are
// written, so kReferenceNumberLimit must not exceed 100.
template <class Char>
std::vector<std::basic_string<Char>> ReferencePatterns() {
  std::vector<std::basic_string<Char>> patterns;
  for (int n = 0; n < kReferenceNumberLimit; ++n) {
    for (const std::basic_string<Char>& closing : {In<Char>(u")"), In<Char>(u"*)")}) {
      std::basic_string<Char> pattern(1, Char('('));
      if (n >= 10) pattern.push_back(static_cast<Char>('0' + n / 10));
      pattern.push_back(static_cast<Char>('0' + n % 10));
      pattern.append(closing);
      patterns.push_back(std::move(pattern));
    }
  }
  return patterns;
}

template <class Char>
LayoutText<Char> Make() {
  LayoutText<Char> text;
  text.nounMarkers = AllIn<Char>(kNounMarkers);
  text.adjectiveMarker = In<Char>(kAdjectiveMarker);
  text.firstSense = In<Char>(kFirstSense);
  text.lineBreak = In<Char>(kLineBreak);
  text.refusedSeparators = AllIn<Char>(kRefusedSeparators);
  text.crossReferencePhrases = AllIn<Char>(kCrossReferencePhrases);
  text.references = ReferencePatterns<Char>();
  return text;
}

}  // namespace

template <class Char>
const LayoutText<Char>& LayoutIn() {
  // Initialising a local static is thread-safe, so parsing threads may race to the first call.
  static const LayoutText<Char> text = Make<Char>();
  return text;
}

// The template body is visible in this file alone, so another character type needs its own line
// here to link.
template const LayoutText<char>& LayoutIn<char>();
template const LayoutText<char16_t>& LayoutIn<char16_t>();

}  // namespace tools::dictionary_layout
