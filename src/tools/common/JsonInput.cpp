/*
 * Words a JSON error as name:line:column when its line is known, otherwise as the name and message
 * alone.
 */
#include "tools/common/JsonInput.h"

namespace tools {

std::string DescribeJsonError(const std::string& path, const engine::JsonError& error) {
  const std::string name = path == "-" ? "standard input" : path;
  if (error.line > 0) return FormatInputError(name, error.line, error.column, error.message);
  return name + ": " + error.message;
}

}  // namespace tools
