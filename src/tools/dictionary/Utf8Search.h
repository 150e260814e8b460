#pragma once
// Finding a short text in dictionary UTF-8. A search that stops at every byte equal to the
// part's first one stops, in Cyrillic text, at every other byte (each letter leads with D0 or
// D1); looking for the part's second byte instead skips most of them.

#include <string_view>

namespace tools {

// Where part first occurs in text at or after from, or npos (an empty part is found at from).
std::size_t FindInUtf8(std::string_view text, std::string_view part, std::size_t from = 0);

}  // namespace tools
