#pragma once
// One process owns a store at a time: two copies of the game writing one profile would each
// overwrite the other's whole profile. Ownership is an advisory lock on a file beside the store
// (<store>.lock), held while any store of that file is open in this process and released by the
// kernel when the process ends, however it ends. Stores of one file within one process share it.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine::detail {

class StoreOwnership {
 public:
  // Takes ownership of the store at path without waiting; nothing when another process has it
  // (problem then says so) or the lock file cannot be made (problem names why).
  static std::shared_ptr<StoreOwnership> Take(const std::filesystem::path& path, std::string& problem);
  // True when another process owns the store at path now (this process's own does not count).
  static bool OwnedElsewhere(const std::filesystem::path& path);
  // True when a store at path was owned before: its lock file is there.
  static bool LockFileExists(const std::filesystem::path& path);

  ~StoreOwnership();
  StoreOwnership(const StoreOwnership&) = delete;
  StoreOwnership& operator=(const StoreOwnership&) = delete;

 private:
  StoreOwnership(std::string key, int fd) : key_(std::move(key)), fd_(fd) {}

  std::string key_;
  int fd_;
};

}  // namespace engine::detail
