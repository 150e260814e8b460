#include "tools/common/ToolOutput.h"

#include "tools/common/FileWriting.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tools {
namespace {

using detail::ErrnoText;
using detail::NewFileMode;
using detail::WriteAll;

ToolStatus WriteToStandardOutput(const TextPieces& text) {
  std::fflush(stdout);
  if (!WriteAll(STDOUT_FILENO, text)) return ToolStatus::Failure("standard output: cannot write: " + ErrnoText());
  return ToolStatus::Ok();
}

// A character device or a FIFO is written to as it stands: replacing it would turn /dev/null
// into a file, or leave a reader waiting on a pipe that is no longer there.
ToolStatus WriteStraight(const std::string& path, const TextPieces& text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return ToolStatus::Failure(path + ": cannot open: " + ErrnoText());
  if (!WriteAll(fd, text)) {
    const std::string why = path + ": cannot write: " + ErrnoText();
    ::close(fd);
    return ToolStatus::Failure(why);
  }
  if (::close(fd) != 0) return ToolStatus::Failure(path + ": cannot close: " + ErrnoText());
  return ToolStatus::Ok();
}

// Writes a temporary file next to path and renames it over path. mode: the permissions the
// file gets (those of the file it replaces, or a new file's).
ToolStatus ReplaceAtomically(const std::string& path, const TextPieces& text, mode_t mode) {
  detail::FilledTemporary temporary;
  if (ToolStatus made = detail::FillTemporaryNextTo(path, text, mode, temporary); !made) return made;
  const int fd = temporary.fd;
  const std::string& tempPath = temporary.path;
  auto fail = [&](const std::string& what) {
    const std::string why = path + ": " + what + ": " + ErrnoText();
    ::close(fd);
    ::unlink(tempPath.c_str());
    return ToolStatus::Failure(why);
  };
  if (::fsync(fd) != 0) return fail("cannot flush to disk");
  if (::close(fd) != 0) {
    const std::string why = path + ": cannot close: " + ErrnoText();
    ::unlink(tempPath.c_str());
    return ToolStatus::Failure(why);
  }
  if (::rename(tempPath.c_str(), path.c_str()) != 0) {
    const std::string why = path + ": cannot replace: " + ErrnoText();
    ::unlink(tempPath.c_str());
    return ToolStatus::Failure(why);
  }
  return ToolStatus::Ok();
}

}  // namespace

ToolStatus WriteOutputAtomically(const std::string& path, std::string_view text) {
  return WriteOutputAtomically(path, [text](const auto& write) { return write(text); });
}

ToolStatus WriteOutputAtomically(const std::string& path, const TextPieces& text) {
  if (path.empty() || path == "-") return WriteToStandardOutput(text);

  struct stat link {};
  if (::lstat(path.c_str(), &link) != 0) {
    if (errno == ENOENT) return ReplaceAtomically(path, text, NewFileMode());
    return ToolStatus::Failure(path + ": cannot look at it: " + ErrnoText());
  }
  std::string target = path;
  if (S_ISLNK(link.st_mode)) {
    // The link stays; the file it points to is the one replaced.
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) {
      return ToolStatus::Failure(path + ": a symbolic link to nothing usable: " + ErrnoText());
    }
    target = resolved;
    std::free(resolved);
  }
  struct stat info {};
  if (::stat(target.c_str(), &info) != 0) return ToolStatus::Failure(path + ": cannot look at it: " + ErrnoText());
  if (S_ISREG(info.st_mode)) {
    if (ToolStatus allowed = detail::RefuseReadOnly(path, info.st_mode); !allowed) return allowed;
    return ReplaceAtomically(target, text, info.st_mode & 0777);
  }
  if (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode)) return WriteStraight(target, text);
  const char* kind = S_ISDIR(info.st_mode) ? "a directory" : S_ISBLK(info.st_mode) ? "a block device" : "a socket";
  return ToolStatus::Failure(path + ": is " + std::string(kind) + ", not a file to write");
}

}  // namespace tools
