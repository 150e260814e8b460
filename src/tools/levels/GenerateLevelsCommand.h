#pragma once
// The "generate-levels" subcommand: a word database (or the game controller's noun and
// adjective databases) in, a level pool file out.

#include <CLI/CLI.hpp>

namespace tools {

// Adds generate-levels to app.
void RegisterGenerateLevelsCommand(CLI::App& app);

}  // namespace tools
