#pragma once
// glossring-tools order-levels: a level pool file sorted easiest first (see LevelDifficulty).

#include <CLI/CLI.hpp>

namespace tools {

void RegisterOrderLevelsCommand(CLI::App& app);

}  // namespace tools
