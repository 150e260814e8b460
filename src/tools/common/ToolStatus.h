#pragma once
// Outcome of a tool step that can fail for reasons outside the program (a file, a disk): either
// fine, or a message a person can act on ("out.json: cannot write: No space left on device").

#include <string>
#include <utility>

namespace tools {

struct [[nodiscard]] ToolStatus {
  bool ok = true;
  std::string message;

  // A success.
  static ToolStatus Ok() { return {}; }
  // A failure with its message.
  static ToolStatus Failure(std::string why) { return {false, std::move(why)}; }
  explicit operator bool() const { return ok; }
};

}  // namespace tools
