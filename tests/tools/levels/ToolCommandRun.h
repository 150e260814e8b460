#pragma once
// Runs tool subcommands in the test's own process, as glossring-tools would: a CLI11 app with
// the given commands registered, the arguments as typed, standard error kept for the test.

#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <functional>
#include <string>
#include <vector>

namespace tools {

// The exit code the program would give; said is what the run wrote on standard error.
inline int RunToolCommand(const std::function<void(CLI::App&)>& registerCommands, const std::vector<std::string>& args,
                          std::string& said) {
  CLI::App app("glossring-tools");
  app.require_subcommand(1);
  registerCommands(app);
  // CLI11 takes a vector of arguments last one first.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  testing::internal::CaptureStderr();
  int code = 0;
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& error) {
    code = error.get_exit_code();
  }
  said = testing::internal::GetCapturedStderr();
  return code;
}

}  // namespace tools
