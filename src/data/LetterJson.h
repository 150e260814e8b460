#pragma once
// The JSON form of a ring's letters: an array of one-character strings ("к", "о", "т"), which
// reads well in a chapter file. Reading also takes a number, the letter's UTF-16 code unit, as
// written by tools that store characters as integers.

#include <vector>

#include "platform/base/JsonValue.h"

namespace data {

// One one-character string per letter, in order.
engine::Json LettersToJson(const std::vector<char16_t>& letters);
// The letters of a JSON array; throws std::invalid_argument naming the first bad element.
std::vector<char16_t> LettersFromJson(const engine::Json& json);

}  // namespace data
