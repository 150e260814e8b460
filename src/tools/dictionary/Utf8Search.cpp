#include "tools/dictionary/Utf8Search.h"

#include <cstring>

namespace tools {

std::size_t FindInUtf8(std::string_view text, std::string_view part, std::size_t from) {
  if (from > text.size() || part.size() > text.size() - from) return std::string_view::npos;
  if (part.size() < 2) return text.find(part, from);
  const char* const begin = text.data();
  // The last place the part's second byte can stand with the whole part inside text.
  const char* const last = begin + text.size() - part.size() + 1;
  for (const char* at = begin + from + 1; at <= last; ++at) {
    at = static_cast<const char*>(std::memchr(at, part[1], static_cast<std::size_t>(last - at) + 1));
    if (at == nullptr) break;
    if (at[-1] == part[0] && std::memcmp(at + 1, part.data() + 2, part.size() - 2) == 0) {
      return static_cast<std::size_t>(at - 1 - begin);
    }
  }
  return std::string_view::npos;
}

}  // namespace tools
