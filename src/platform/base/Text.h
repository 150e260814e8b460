#pragma once
// The one place where text is measured, cut and case-mapped. Words and definitions travel as
// UTF-8 (JSON, rendering) but every length, index and letter the game speaks of is a UTF-16
// code unit, so callers convert here and work on std::u16string. Broken UTF-8 never crashes:
// each bad sequence becomes U+FFFD.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

// UTF-8 to UTF-16; invalid sequences become U+FFFD.
std::u16string ToUtf16(std::string_view utf8);
// UTF-16 to UTF-8; unpaired surrogates become U+FFFD.
std::string ToUtf8(std::u16string_view utf16);

// Number of UTF-16 code units the UTF-8 text converts to.
std::size_t Length(std::string_view utf8);

// Simple (one-to-one) case mapping per character, so lengths and positions never change.
std::u16string ToLower(std::u16string_view text);
std::u16string ToUpper(std::u16string_view text);
std::string ToLower(std::string_view utf8);
std::string ToUpper(std::string_view utf8);

// The text with its first character upper-cased; empty stays empty.
std::u16string UpperFirst(std::u16string_view text);
std::string UpperFirst(std::string_view utf8);

// True when needle occurs in text (an empty needle always does).
bool Contains(std::u16string_view text, std::u16string_view needle);
bool Contains(std::string_view utf8, std::string_view needle);

// Splits at every separator; empty parts and surrounding spaces are kept, so
// Join(Split(t, c), c) == t. An empty text is one empty part.
std::vector<std::u16string> Split(std::u16string_view text, char16_t separator);
std::vector<std::string> Split(std::string_view utf8, char separator);

// The parts with the separator between each pair.
std::u16string Join(const std::vector<std::u16string>& parts, std::u16string_view separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

}  // namespace engine::text
