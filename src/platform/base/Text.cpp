/*
 * Converts text between UTF-8 and UTF-16 and maps case, searches, splits and joins it in either
 * encoding. ToUtf16 and Length walk the same decoder, so the length counted always matches the
 * text converted. Case is mapped on UTF-16 by MapCase, and the UTF-8 versions convert there and
 * back around it. Searching, splitting and joining compare raw code units and decode nothing.
 */
#include "platform/base/Text.h"

#include "platform/base/CaseMapping.h"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace engine::text {
namespace {

constexpr UChar32 kReplacement = 0xFFFD;

// Characters above U+FFFF take two units: U+1F600 becomes 0xD83D followed by 0xDE00.
void AppendUtf16(std::u16string& out, UChar32 c) {
  if (c <= 0xFFFF) {
    out.push_back(static_cast<char16_t>(c));
  } else {
    out.push_back(static_cast<char16_t>(U16_LEAD(c)));
    out.push_back(static_cast<char16_t>(U16_TRAIL(c)));
  }
}

// Calls visit(codePoint) for every character; broken sequences arrive as U+FFFD.
template <class Visit>
void ForEachCodePoint(std::string_view utf8, Visit&& visit) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
  const auto length = static_cast<std::int32_t>(utf8.size());
  std::int32_t i = 0;
  while (i < length) {
    UChar32 c = 0;
    // The macro moves i past what it read, at least one byte, so the loop ends on damaged input
    // too. It reports a bad sequence as a negative c.
    U8_NEXT(bytes, i, length, c);
    visit(c < 0 ? kReplacement : c);
  }
}

template <class Visit>
void ForEachCodePoint(std::u16string_view utf16, Visit&& visit) {
  const auto* units = reinterpret_cast<const UChar*>(utf16.data());
  const auto length = static_cast<std::int32_t>(utf16.size());
  std::int32_t i = 0;
  while (i < length) {
    UChar32 c = 0;
    U16_NEXT(units, i, length, c);
    visit(U_IS_SURROGATE(c) ? kReplacement : c);
  }
}

// Maps one character at a time and returns exactly as many units as it was given, so an index into
// the input is valid in the result.
template <class Map>
std::u16string MapCase(std::u16string_view text, Map map) {
  std::u16string out;
  out.reserve(text.size());
  const auto* units = reinterpret_cast<const UChar*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  std::int32_t i = 0;
  while (i < length) {
    UChar32 c = 0;
    U16_NEXT(units, i, length, c);
    if (U_IS_SURROGATE(c)) {
      // An unpaired half stays as it is: case mapping must not move positions.
      out.push_back(static_cast<char16_t>(c));
      continue;
    }
    const UChar32 mapped = map(c);
    // Keep the length when a mapping would cross between one and two code units.
    AppendUtf16(out, U16_LENGTH(mapped) == U16_LENGTH(c) ? mapped : c);
  }
  return out;
}

// Yields one part more than there are separators: "a,,b" gives "a", "" and "b". After a trailing
// separator start equals the text's size, which substr still accepts, so the last part is empty.
template <class Char>
std::vector<std::basic_string<Char>> SplitAt(std::basic_string_view<Char> text, Char separator) {
  std::vector<std::basic_string<Char>> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    if (end == std::basic_string_view<Char>::npos) {
      parts.emplace_back(text.substr(start));
      return parts;
    }
    parts.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
}

// No parts and a single empty part both join to an empty text.
template <class Char>
std::basic_string<Char> JoinWith(const std::vector<std::basic_string<Char>>& parts,
                                 std::basic_string_view<Char> separator) {
  std::basic_string<Char> out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out.append(separator);
    out.append(parts[i]);
  }
  return out;
}

}  // namespace

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string out;
  // The byte count is an upper bound on the units: one to three bytes make one unit, four bytes
  // make two, and a bad sequence of at least one byte makes one. The string therefore does not
  // grow while it is filled.
  out.reserve(utf8.size());
  ForEachCodePoint(utf8, [&](UChar32 c) { AppendUtf16(out, c); });
  return out;
}

std::string ToUtf8(std::u16string_view utf16) {
  // Sized exactly first, then written in place: a Cyrillic text doubles in bytes, and growing
  // into it would leave up to half the room of every string unused. Tools turn hundreds of
  // thousands of definitions with it, so it works on code units, not through a call a character.
  const std::size_t count = utf16.size();
  const char16_t* units = utf16.data();
  // True when a whole surrogate pair starts at i. The bound is tested before the next unit is
  // read, so a lead at the very end counts as unpaired.
  auto pairAt = [&](std::size_t i) {
    return U16_IS_LEAD(units[i]) && i + 1 < count && U16_IS_TRAIL(units[i + 1]);
  };
  std::size_t bytes = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const char16_t unit = units[i];
    if (unit < 0x80) {
      bytes += 1;
    } else if (unit < 0x800) {
      bytes += 2;
    } else if (pairAt(i)) {
      bytes += 4;
      ++i;
    } else {
      bytes += 3;  // a character of the basic plane, or U+FFFD for an unpaired half
    }
  }
  std::string out(bytes, '\0');
  auto* at = reinterpret_cast<unsigned char*>(out.data());
  // This loop must choose the same branches as the counting loop above, since the writes through
  // at are bounded by that count alone. A change to one belongs in both. A two-byte example:
  // U+0416 gives D0 96.
  for (std::size_t i = 0; i < count; ++i) {
    auto code = static_cast<std::uint32_t>(units[i]);
    if (code < 0x80) {
      *at++ = static_cast<unsigned char>(code);
    } else if (code < 0x800) {
      *at++ = static_cast<unsigned char>(0xC0 | (code >> 6));
      *at++ = static_cast<unsigned char>(0x80 | (code & 0x3F));
    } else if (pairAt(i)) {
      // Each half carries ten bits of the code point less 0x10000. For 0xD83D 0xDE00 that is
      // 0x10000 + 0xF400 + 0x200 = 0x1F600, written as F0 9F 98 80.
      code = 0x10000 + ((code - 0xD800) << 10) + (static_cast<std::uint32_t>(units[i + 1]) - 0xDC00);
      ++i;
      *at++ = static_cast<unsigned char>(0xF0 | (code >> 18));
      *at++ = static_cast<unsigned char>(0x80 | ((code >> 12) & 0x3F));
      *at++ = static_cast<unsigned char>(0x80 | ((code >> 6) & 0x3F));
      *at++ = static_cast<unsigned char>(0x80 | (code & 0x3F));
    } else {
      // U+FFFD takes three bytes (EF BF BD), just what the first pass counted for an unpaired
      // half.
      if (U_IS_SURROGATE(code)) code = kReplacement;
      *at++ = static_cast<unsigned char>(0xE0 | (code >> 12));
      *at++ = static_cast<unsigned char>(0x80 | ((code >> 6) & 0x3F));
      *at++ = static_cast<unsigned char>(0x80 | (code & 0x3F));
    }
  }
  return out;
}

// Adds up units without building the converted string; a bad sequence counts as one, the size of
// its U+FFFD.
std::size_t Length(std::string_view utf8) {
  std::size_t units = 0;
  ForEachCodePoint(utf8, [&](UChar32 c) { units += static_cast<std::size_t>(U16_LENGTH(c)); });
  return units;
}

std::u16string ToLower(std::u16string_view text) {
  return MapCase(text, [](UChar32 c) { return static_cast<UChar32>(detail::LowerCodePoint(static_cast<char32_t>(c))); });
}
std::u16string ToUpper(std::u16string_view text) {
  return MapCase(text, [](UChar32 c) { return static_cast<UChar32>(detail::UpperCodePoint(static_cast<char32_t>(c))); });
}
// Broken UTF-8 does not survive the round trip: a stray byte FF comes back as EF BF BD. The byte
// length can thus change while the UTF-16 length stays the same.
std::string ToLower(std::string_view utf8) { return ToUtf8(ToLower(ToUtf16(utf8))); }
std::string ToUpper(std::string_view utf8) { return ToUtf8(ToUpper(ToUtf16(utf8))); }

std::u16string UpperFirst(std::u16string_view text) {
  if (text.empty()) return {};
  // A surrogate pair is taken whole, because half of one would pass through ToUpper unmapped.
  const std::size_t firstLength = U16_IS_LEAD(text[0]) && text.size() > 1 && U16_IS_TRAIL(text[1]) ? 2 : 1;
  std::u16string out = ToUpper(text.substr(0, firstLength));
  out.append(text.substr(firstLength));
  return out;
}

std::string UpperFirst(std::string_view utf8) { return ToUtf8(UpperFirst(ToUtf16(utf8))); }

bool Contains(std::u16string_view text, std::u16string_view needle) {
  return text.find(needle) != std::u16string_view::npos;
}

// Comparing bytes is enough for well-formed UTF-8: a lead byte never looks like a continuation
// byte, so a match cannot begin inside a character.
bool Contains(std::string_view utf8, std::string_view needle) {
  return utf8.find(needle) != std::string_view::npos;
}

std::vector<std::u16string> Split(std::u16string_view text, char16_t separator) { return SplitAt(text, separator); }
std::vector<std::string> Split(std::string_view utf8, char separator) { return SplitAt(utf8, separator); }

std::u16string Join(const std::vector<std::u16string>& parts, std::u16string_view separator) {
  return JoinWith(parts, separator);
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  return JoinWith(parts, separator);
}

}  // namespace engine::text
