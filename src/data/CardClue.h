#pragma once
// The part of a definition a definition card shows: the text before the first ";", or the first
// part that has any text when that one is empty, so a card never shows a bare separator.

#include <string>

namespace data {

std::string CardClue(const std::string& defenition);

}  // namespace data
