#include "tools/wordnet/FieldCursor.h"

namespace tools::wordnet::detail {

std::string_view FieldCursor::Next() {
  std::size_t start = rest_.find_first_not_of(' ');
  if (start == std::string_view::npos) {
    rest_ = {};
    return {};
  }
  std::size_t end = rest_.find(' ', start);
  if (end == std::string_view::npos) end = rest_.size();
  std::string_view field = rest_.substr(start, end - start);
  rest_.remove_prefix(end);
  return field;
}

std::optional<std::uint32_t> FieldCursor::NextNumber(int base) { return ReadNumber(Next(), base); }

std::string_view FieldCursor::Rest() const {
  std::size_t start = rest_.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string_view{} : rest_.substr(start);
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
    value = value * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digit);
  }
  return value;
}

}  // namespace tools::wordnet::detail
