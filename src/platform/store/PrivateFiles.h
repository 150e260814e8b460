#pragma once
// The store holds the player's answers about themselves: its folder and files are the user's
// alone (folder 0700, files 0600), whatever the umask.

#include <filesystem>
#include <optional>
#include <string>

namespace engine::detail {

class PrivateFiles {
 public:
  // Creates every missing folder of path's parent, each 0700; an error message on failure.
  static std::optional<std::string> CreateParentFolders(const std::filesystem::path& path);
  // Creates path as an empty 0600 file when nothing is there yet; an error message on failure.
  static std::optional<std::string> CreateFileIfMissing(const std::filesystem::path& path);
  // Takes group and other permission bits off path and its -wal and -shm files, where present.
  static void KeepToOwner(const std::filesystem::path& path);
};

}  // namespace engine::detail
