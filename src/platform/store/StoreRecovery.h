#pragma once
// What is done with a store that cannot be used as it is, so that nothing a player had is lost:
// a damaged file is set aside under a new name beside it (with its write-ahead log), and what
// SQLite can still read of it, or of a store that cannot be written, is read out row by row.

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using StoreEntries = std::vector<std::pair<std::string, std::string>>;

// Renames path (and its -wal and -shm files) to <path>.damaged-<unix seconds>[-n]; the new
// name, or nothing with problem set when the rename fails.
std::optional<std::filesystem::path> SetStoreAside(const std::filesystem::path& path, std::string& problem);

// The key-value rows that can still be read from the store file at path, opened read-only; the
// rows under firstKeys are looked up one by one as well, as a damaged page may hide them from a
// scan but not from a lookup by key. Empty when nothing can be read.
StoreEntries ReadableEntries(const std::filesystem::path& path, const std::vector<std::string>& firstKeys);

}  // namespace engine
