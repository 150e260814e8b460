#include "platform/base/JsonStreamReader.h"

#include "platform/base/Text.h"

namespace engine::detail {

bool JsonStreamReader::ReadLetter(char16_t& out) {
  // A one-character string, or a number: the UTF-16 code unit, as tools that keep letters as
  // integers write it.
  const Kind kind = cursor_.Peek();
  if (kind == Kind::String) {
    std::string utf8;
    if (!cursor_.ReadString(utf8)) return false;
    const std::u16string letter = text::ToUtf16(utf8);
    if (letter.size() != 1) return cursor_.Fail();
    out = letter.front();
    return true;
  }
  if (kind != Kind::Number) return cursor_.Fail();
  Number number;
  if (!cursor_.ReadNumber(number)) return false;
  const bool fits = number.type == Number::Type::Unsigned  ? number.unsignedValue <= 0xFFFF
                    : number.type == Number::Type::Integer ? number.integerValue >= 0 && number.integerValue <= 0xFFFF
                                                           : false;
  if (!fits) return cursor_.Fail();
  out = static_cast<char16_t>(number.type == Number::Type::Unsigned ? number.unsignedValue : number.integerValue);
  return true;
}

bool JsonStreamReader::ReadTree(Json& out) {
  // A field that keeps raw JSON: the cursor checks the value's extent, the full parser builds it.
  std::string_view text;
  if (!cursor_.TakeValueText(text)) return false;
  try {
    out = Json::parse(text.begin(), text.end());
  } catch (const std::exception&) {
    return cursor_.Fail();
  }
  return true;
}

}  // namespace engine::detail
