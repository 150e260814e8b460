#include "tools/common/PendingOutputs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "tools/common/FileWriting.h"
#include "tools/common/ToolOutput.h"

namespace tools {
namespace {

using detail::ErrnoText;
using detail::NewFileMode;
using detail::WriteAll;

}  // namespace

PendingOutputs::~PendingOutputs() { Discard(0); }

void PendingOutputs::Discard(std::size_t from) {
  for (std::size_t i = from; i < pending_.size(); ++i) {
    if (pending_[i].fd < 0) continue;
    ::close(pending_[i].fd);
    ::unlink(pending_[i].tempPath.c_str());
    pending_[i].fd = -1;
  }
}

ToolStatus PendingOutputs::Add(const std::string& path, std::string_view text) {
  if (path.empty() || path == "-") {
    std::fflush(stdout);
    if (!WriteAll(STDOUT_FILENO, text)) return ToolStatus::Failure("standard output: cannot write: " + ErrnoText());
    return ToolStatus::Ok();
  }

  // Only a plain file, new or replaced, waits for Commit; a link, a device or anything else is
  // handed to WriteOutputAtomically at once, which knows how each is written.
  mode_t mode = NewFileMode();
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0) {
    if (!S_ISREG(info.st_mode)) return WriteOutputAtomically(path, text);
    if (ToolStatus allowed = detail::RefuseReadOnly(path, info.st_mode); !allowed) return allowed;
    mode = info.st_mode & 0777;  // a replaced file keeps its permissions
  }

  detail::FilledTemporary temporary;
  if (ToolStatus made = detail::FillTemporaryNextTo(path, text, mode, temporary); !made) return made;
  const int fd = temporary.fd;
  const std::string& tempPath = temporary.path;
#ifdef SYNC_FILE_RANGE_WRITE
  // Start the write-back now; Commit's fsync then mostly finds it done. Only a hint.
  (void)::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
  pending_.push_back({path, tempPath, fd});
  return ToolStatus::Ok();
}

ToolStatus PendingOutputs::Commit() {
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    Pending& output = pending_[i];
    const int fd = output.fd;
    output.fd = -1;
    auto fail = [&](const std::string& what, bool closed) {
      const std::string why = output.path + ": " + what + ": " + ErrnoText();
      if (!closed) ::close(fd);
      ::unlink(output.tempPath.c_str());
      Discard(i + 1);
      return ToolStatus::Failure(why);
    };
    if (::fsync(fd) != 0) return fail("cannot flush to disk", false);
    if (::close(fd) != 0) return fail("cannot close", true);
    if (::rename(output.tempPath.c_str(), output.path.c_str()) != 0) return fail("cannot replace", true);
  }
  pending_.clear();
  return ToolStatus::Ok();
}

}  // namespace tools
