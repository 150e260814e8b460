#pragma once
// Where the player's store lives when no --store is given: the user's data directory.

#include <filesystem>

namespace engine {

// $XDG_DATA_HOME/glossring/store.sqlite, or ~/.local/share/glossring/store.sqlite when
// XDG_DATA_HOME is unset or not absolute.
std::filesystem::path DefaultStorePath();

}  // namespace engine
