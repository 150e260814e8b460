/*
 * Builds the readable text of a JSON error from its position and message.
 */
#include "platform/base/JsonError.h"

namespace engine {

std::string JsonError::ToString() const {
  if (line <= 0) return message;
  return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
}

}  // namespace engine
