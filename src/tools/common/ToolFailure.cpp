/*
 * Prints with an explicit length, since a string_view need not end in a null character, then
 * throws to leave the subcommand.
 */
#include "tools/common/ToolFailure.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

namespace tools {

void FailTool(std::string_view message, int exitCode) {
  std::fprintf(stderr, "glossring-tools: %.*s\n", static_cast<int>(message.size()), message.data());
  std::fflush(stderr);
  throw CLI::RuntimeError(exitCode);
}

}  // namespace tools
