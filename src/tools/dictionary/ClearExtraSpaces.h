#pragma once
// Space clean-up used on dictionary definitions once line breaks and reference numbers are gone.

#include <string>
#include <string_view>

namespace tools {

// Returns origin with every run of two or more U+0020 spaces shortened to one; nothing else changes.
std::u16string ClearExtraSpaces(std::u16string_view origin);

}  // namespace tools
