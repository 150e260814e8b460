/*
 * Converts ring letters to and from a JSON array, one element per UTF-16 code unit. Reading stops
 * at the first unusable element by throwing, with its index and content in the message, so no
 * partial list is returned.
 */
#include "data/LetterJson.h"

#include <stdexcept>
#include <string>

#include "platform/base/Text.h"

namespace data {
namespace {

[[noreturn]] void Refuse(std::size_t index, const std::string& what) {
  throw std::invalid_argument("at .Letters[" + std::to_string(index) + "]: expected a one-character string or a UTF-16 code unit, found " + what);
}

char16_t LetterFrom(const engine::Json& element, std::size_t index) {
  if (element.is_string()) {
    // Length is counted in UTF-16 units: "к" has one and passes, while an empty string has none
    // and a character outside the basic plane has two, so both are refused.
    const std::u16string letter = engine::text::ToUtf16(element.get_ref<const std::string&>());
    if (letter.size() != 1) Refuse(index, element.dump());
    return letter.front();
  }
  if (element.is_number_integer() || element.is_number_unsigned()) {
    const auto value = element.get<std::int64_t>();
    // Checked before the cast, which would otherwise wrap 65536 to 0.
    if (value < 0 || value > 0xFFFF) Refuse(index, element.dump());
    return static_cast<char16_t>(value);
  }
  // Fractions, booleans, null and nested values end here; Refuse does not return, so no result is
  // needed.
  Refuse(index, element.dump());
}

}  // namespace

engine::Json LettersToJson(const std::vector<char16_t>& letters) {
  engine::Json json = engine::Json::array();
  for (const char16_t letter : letters) json.push_back(engine::text::ToUtf8(std::u16string_view(&letter, 1)));
  return json;
}

std::vector<char16_t> LettersFromJson(const engine::Json& json) {
  if (!json.is_array()) throw std::invalid_argument("at .Letters: expected an array, found " + json.dump());
  std::vector<char16_t> letters;
  letters.reserve(json.size());
  for (std::size_t i = 0; i < json.size(); ++i) letters.push_back(LetterFrom(json[i], i));
  return letters;
}

}  // namespace data
