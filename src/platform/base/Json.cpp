#include "platform/base/Json.h"

#include <algorithm>
#include <cstddef>

namespace engine {
namespace {

// nlohmann reports how many bytes it had read when it stopped; the offending character is
// the last of them. Lines and columns are 1-based, columns counted in characters.
JsonError ErrorAt(std::string_view text, std::size_t bytesRead, std::string message) {
  const std::size_t offset = std::min(bytesRead > 0 ? bytesRead - 1 : 0, text.size());
  int line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  int column = 1;
  for (std::size_t i = lineStart; i < offset; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte & 0xC0) != 0x80) ++column;  // continuation bytes belong to the character before
  }
  return JsonError{line, column, std::move(message)};
}

// nlohmann's text reads "[json.exception.parse_error.101] parse error at line 1, column 2:
// syntax error ..."; keep only the part after its own position, since ours replaces it.
std::string Reason(const char* what) {
  std::string text = what;
  const std::size_t column = text.find("column ");
  if (column != std::string::npos) {
    const std::size_t colon = text.find(": ", column);
    if (colon != std::string::npos) return text.substr(colon + 2);
  }
  const std::size_t bracket = text.find("] ");
  return bracket == std::string::npos ? text : text.substr(bracket + 2);
}

}  // namespace

Result<Json> ParseJson(std::string_view text) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& error) {
    return ErrorAt(text, error.byte, Reason(error.what()));
  } catch (const std::exception& error) {
    return JsonError{0, 0, Reason(error.what())};
  }
}

std::string DumpJson(const Json& json, int indent) {
  return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
