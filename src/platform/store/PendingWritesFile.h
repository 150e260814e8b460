#pragma once
// Where writes the store could not take at the end of a run wait for the next start: a file
// beside the store (<store>.pending). Its room is taken when the store opens, while there is
// some, and the last writes go over that room in place, so they still fit on a disk that has
// since filled up. A torn or stale file is told apart by its length and checksum and ignored.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine::detail {

class PendingWritesFile {
 public:
  using Writes = std::map<std::string, std::string, std::less<>>;

  explicit PendingWritesFile(std::filesystem::path path) : path_(std::move(path)) {}

  // Makes sure the file holds at least its reserved room, written out as zeros.
  void Reserve() const;
  // Keeps writes in the file, synced; false when even that fails.
  bool Keep(const Writes& writes) const;
  // The writes a previous run kept; nothing when there are none (or none that read whole).
  std::optional<Writes> Read() const;
  // Marks the kept writes as taken, leaving the room in place.
  void Clear() const;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace engine::detail
