/*
 * Cuts a line into space-separated fields from front to back and turns a field into a number, or
 * into nothing when it isn't one. The unread remainder is the only state: Next shortens it and
 * Rest leaves it alone, so the order of calls decides which field each one gets.
 */
#include "tools/wordnet/FieldCursor.h"

namespace tools::wordnet::detail {

// Fields are a few characters long: a plain loop beats a library search call per field.
std::string_view FieldCursor::Next() {
  const char* at = rest_.data();
  const char* end = at + rest_.size();
  while (at != end && *at == ' ') ++at;
  const char* fieldEnd = at;
  while (fieldEnd != end && *fieldEnd != ' ') ++fieldEnd;
  std::string_view field(at, static_cast<std::size_t>(fieldEnd - at));
  // The remainder keeps the space that ended this field; the next call skips it.
  rest_ = std::string_view(fieldEnd, static_cast<std::size_t>(end - fieldEnd));
  return field;
}

// The field is consumed even when it does not read as a number.
std::optional<std::uint32_t> FieldCursor::NextNumber(int base) { return ReadNumber(Next(), base); }

std::string_view FieldCursor::Rest() const {
  std::size_t start = 0;
  while (start < rest_.size() && rest_[start] == ' ') ++start;
  return rest_.substr(start);
}

std::optional<std::uint32_t> FieldCursor::ReadNumber(std::string_view field, int base) {
  if (field.empty() || field.size() > 9) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : field) {
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    // In base 16, "1f" gives 1, then 1 * 16 + 15 = 31.
    value = value * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digit);
  }
  return value;
}

}  // namespace tools::wordnet::detail
