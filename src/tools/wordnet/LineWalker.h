#pragma once
// Steps through the lines of a database file with their 1-based numbers, passing over the
// licence header (lines that begin with two spaces) and blank lines.

#include <cstddef>
#include <string_view>

namespace tools::wordnet::detail {

class LineWalker {
 public:
  explicit LineWalker(std::string_view text) : text_(text) {}

  // Moves to the next content line; false at the end of the text.
  bool Next() {
    while (position_ < text_.size()) {
      std::size_t end = text_.find('\n', position_);
      if (end == std::string_view::npos) end = text_.size();
      line_ = text_.substr(position_, end - position_);
      start_ = position_;
      position_ = end + 1;
      ++number_;
      if (!line_.empty() && line_.back() == '\r') line_.remove_suffix(1);
      if (line_.empty() || line_.starts_with("  ")) continue;
      return true;
    }
    return false;
  }
  std::string_view Line() const { return line_; }
  std::size_t Number() const { return number_; }
  std::size_t Start() const { return start_; }

 private:
  std::string_view text_;
  std::string_view line_;
  std::size_t position_ = 0;
  std::size_t start_ = 0;
  std::size_t number_ = 0;
};

}  // namespace tools::wordnet::detail
