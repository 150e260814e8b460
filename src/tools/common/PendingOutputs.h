#pragma once
// Output files of one tool run that appear together at the end. Each text goes to a temporary
// file next to its target at once, and the disk starts writing it back; Commit flushes them
// all to disk and renames them over their targets. Syncing only at the end lets the disk work
// while the tool goes on; a crash or a full disk still never leaves a half-written file, and
// outputs not committed (a failed run) are removed. "-" or empty means standard output,
// written at once.

#include <string>
#include <string_view>
#include <vector>

#include "tools/common/ToolStatus.h"

namespace tools {

class PendingOutputs {
 public:
  PendingOutputs() = default;
  // Removes the temporary files of outputs never committed.
  ~PendingOutputs();
  PendingOutputs(const PendingOutputs&) = delete;
  PendingOutputs& operator=(const PendingOutputs&) = delete;

  // Writes text for path; on failure nothing is left of it.
  ToolStatus Add(const std::string& path, std::string_view text);
  // Flushes and renames every added file in order; stops at the first failure (the files
  // before it are in place, the rest are removed).
  ToolStatus Commit();

 private:
  struct Pending {
    std::string path;
    std::string tempPath;
    int fd = -1;
  };
  // Closes and removes the temporary files from index on.
  void Discard(std::size_t from);

  std::vector<Pending> pending_;
};

}  // namespace tools
