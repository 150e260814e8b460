#include "tools/curation/TagCountList.h"

#include <charconv>

namespace tools::curation {

std::size_t TagCountList::Read(std::string_view text) {
  std::size_t lineNumber = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.remove_suffix(1);
    if (line.empty()) continue;
    std::size_t percent = line.find('%');
    std::size_t lastSpace = line.rfind(' ');
    if (percent == std::string_view::npos || percent == 0 || lastSpace == std::string_view::npos ||
        lastSpace < percent) {
      return lineNumber;
    }
    std::uint32_t count = 0;
    std::string_view number = line.substr(lastSpace + 1);
    auto parsed = std::from_chars(number.data(), number.data() + number.size(), count);
    if (parsed.ec != std::errc() || parsed.ptr != number.data() + number.size()) return lineNumber;
    counts_[std::string(line.substr(0, percent))] += count;
  }
  return 0;
}

std::uint32_t TagCountList::Count(std::string_view lemma) const {
  auto found = counts_.find(std::string(lemma));
  return found == counts_.end() ? 0 : found->second;
}

}  // namespace tools::curation
