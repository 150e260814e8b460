#pragma once
// Walks the space-separated fields of one database line and reads the fixed kinds of numbers
// the format uses (decimal, hexadecimal), reporting failure rather than guessing.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tools::wordnet::detail {

class FieldCursor {
 public:
  explicit FieldCursor(std::string_view line) : rest_(line) {}

  // The next field, or an empty view at the end of the line.
  std::string_view Next();
  // The next field read as an unsigned number in the given base (10 or 16).
  std::optional<std::uint32_t> NextNumber(int base);
  // Everything after the current position, leading spaces skipped.
  std::string_view Rest() const;
  bool AtEnd() const { return Rest().empty(); }

  [[nodiscard]] static std::optional<std::uint32_t> ReadNumber(std::string_view field, int base);

 private:
  std::string_view rest_;
};

}  // namespace tools::wordnet::detail
