#include "platform/base/JsonReader.h"

namespace engine::detail {

void JsonReader::Expected(std::string_view what, const Json& found) {
  Fail("expected " + std::string(what) + ", found " + found.type_name());
}

void JsonReader::Fail(std::string_view what) {
  if (Failed()) return;
  error_ = JsonError{0, 0, "at " + Path() + ": " + std::string(what)};
}

std::string JsonReader::Path() const {
  std::string path = "$";
  for (const auto& step : path_) path += step;
  return path;
}

}  // namespace engine::detail
