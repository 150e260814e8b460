/*
 * Holds the reader's non-template parts: decoding a single UTF-16 letter and recording errors.
 * Mismatches end in Fail, which spells out path_ as it stands at that moment, so it must run
 * before the callers pop their steps.
 */
#include "platform/base/JsonReader.h"

#include "platform/base/Text.h"

namespace engine::detail {

void JsonReader::ReadLetter(const Json& in, char16_t& out) {
  constexpr std::string_view kWanted = "expected a one-character string or a UTF-16 code unit, found ";
  if (in.is_string()) {
    const std::u16string letter = text::ToUtf16(in.get_ref<const std::string&>());
    // Empty text fails here, and so does a character beyond U+FFFF, since it takes two code units.
    if (letter.size() != 1) return Fail(std::string(kWanted) + in.dump(-1, ' ', false, Json::error_handler_t::replace));
    out = letter.front();
  } else if (in.is_number_unsigned() || in.is_number_integer()) {
    const bool fits = in.is_number_unsigned() ? in.get<std::uint64_t>() <= 0xFFFF
                                              : in.get<std::int64_t>() >= 0 && in.get<std::int64_t>() <= 0xFFFF;
    if (!fits) return Fail(std::string(kWanted) + in.dump());
    out = static_cast<char16_t>(in.get<std::int64_t>());
  } else {
    Fail(std::string(kWanted) + in.type_name());
  }
}

void JsonReader::Expected(std::string_view what, const Json& found) {
  Fail("expected " + std::string(what) + ", found " + found.type_name());
}

void JsonReader::Fail(std::string_view what) {
  // The first error wins; later calls leave it untouched.
  if (Failed()) return;
  error_ = JsonError{0, 0, "at " + Path() + ": " + std::string(what)};
}

std::string JsonReader::Path() const {
  // With no steps the result is just "$", the root value.
  std::string path = "$";
  for (const Step& step : path_) {
    if (step.isIndex) {
      path.append("[").append(std::to_string(step.index)).append("]");
    } else {
      path.append(".").append(step.key);
    }
  }
  return path;
}

}  // namespace engine::detail
