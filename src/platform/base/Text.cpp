#include "platform/base/Text.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace engine::text {
namespace {

constexpr UChar32 kReplacement = 0xFFFD;

void AppendUtf16(std::u16string& out, UChar32 c) {
  if (c <= 0xFFFF) {
    out.push_back(static_cast<char16_t>(c));
  } else {
    out.push_back(static_cast<char16_t>(U16_LEAD(c)));
    out.push_back(static_cast<char16_t>(U16_TRAIL(c)));
  }
}

void AppendUtf8(std::string& out, UChar32 c) {
  char buffer[U8_MAX_LENGTH];
  std::int32_t length = 0;
  UBool error = false;
  U8_APPEND(buffer, length, U8_MAX_LENGTH, c, error);
  if (error) {
    length = 0;
    U8_APPEND_UNSAFE(buffer, length, kReplacement);
  }
  out.append(buffer, static_cast<std::size_t>(length));
}

// Calls visit(codePoint) for every character; broken sequences arrive as U+FFFD.
template <class Visit>
void ForEachCodePoint(std::string_view utf8, Visit&& visit) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
  const auto length = static_cast<std::int32_t>(utf8.size());
  std::int32_t i = 0;
  while (i < length) {
    UChar32 c = 0;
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
  out.reserve(utf8.size());
  ForEachCodePoint(utf8, [&](UChar32 c) { AppendUtf16(out, c); });
  return out;
}

std::string ToUtf8(std::u16string_view utf16) {
  // Sized exactly first: a Cyrillic text doubles in bytes, and growing into it would leave up
  // to half the room of every string unused.
  std::size_t bytes = 0;
  ForEachCodePoint(utf16, [&](UChar32 c) { bytes += static_cast<std::size_t>(U8_LENGTH(c)); });
  std::string out;
  out.reserve(bytes);
  ForEachCodePoint(utf16, [&](UChar32 c) { AppendUtf8(out, c); });
  return out;
}

std::size_t Length(std::string_view utf8) {
  std::size_t units = 0;
  ForEachCodePoint(utf8, [&](UChar32 c) { units += static_cast<std::size_t>(U16_LENGTH(c)); });
  return units;
}

std::u16string ToLower(std::u16string_view text) { return MapCase(text, [](UChar32 c) { return u_tolower(c); }); }
std::u16string ToUpper(std::u16string_view text) { return MapCase(text, [](UChar32 c) { return u_toupper(c); }); }
std::string ToLower(std::string_view utf8) { return ToUtf8(ToLower(ToUtf16(utf8))); }
std::string ToUpper(std::string_view utf8) { return ToUtf8(ToUpper(ToUtf16(utf8))); }

std::u16string UpperFirst(std::u16string_view text) {
  if (text.empty()) return {};
  const std::size_t firstLength = U16_IS_LEAD(text[0]) && text.size() > 1 && U16_IS_TRAIL(text[1]) ? 2 : 1;
  std::u16string out = ToUpper(text.substr(0, firstLength));
  out.append(text.substr(firstLength));
  return out;
}

std::string UpperFirst(std::string_view utf8) { return ToUtf8(UpperFirst(ToUtf16(utf8))); }

bool Contains(std::u16string_view text, std::u16string_view needle) {
  return text.find(needle) != std::u16string_view::npos;
}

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
