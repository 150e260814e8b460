#pragma once
// Where the player's store lives when no --store is given: the user's data directory.

#include <filesystem>
#include <string>

namespace engine {

// $XDG_DATA_HOME/<appFolder>/store.sqlite, or ~/.local/share/<appFolder>/store.sqlite when
// XDG_DATA_HOME is unset or not absolute.
std::filesystem::path DefaultStorePath(const std::string& appFolder);

}  // namespace engine
