#pragma once
// How a subcommand gives up: it prints its one clear message to stderr and the program exits
// non-zero through CLI11's own error path (main calls app.exit on the thrown error).

#include <string_view>

namespace tools {

// Prints "glossring-tools: <message>" to stderr and throws CLI::RuntimeError(exitCode).
[[noreturn]] void FailTool(std::string_view message, int exitCode = 1);

}  // namespace tools
