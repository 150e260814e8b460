#pragma once
// The "build-chapters" subcommand: a level pool file in, a chapter file out.

#include <CLI/CLI.hpp>

namespace tools {

// Adds build-chapters to app.
void RegisterBuildChaptersCommand(CLI::App& app);

}  // namespace tools
