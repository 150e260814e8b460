#include "tools/common/ToolOutput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace tools {
namespace {

std::string ErrnoText() { return std::strerror(errno); }

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

ToolStatus WriteToStandardOutput(std::string_view text) {
  std::fflush(stdout);
  if (!WriteAll(STDOUT_FILENO, text)) return ToolStatus::Failure("standard output: cannot write: " + ErrnoText());
  return ToolStatus::Ok();
}

// The mode a plain new file would get, so the rename does not leave a private 0600 file.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

}  // namespace

ToolStatus WriteOutputAtomically(const std::string& path, std::string_view text) {
  if (path.empty() || path == "-") return WriteToStandardOutput(text);

  std::string pattern = path + ".tmp.XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return ToolStatus::Failure(path + ": cannot create a temporary file next to it: " + ErrnoText());
  const std::string tempPath(name.data());

  auto fail = [&](const std::string& what) {
    const std::string why = path + ": " + what + ": " + ErrnoText();
    ::close(fd);
    ::unlink(tempPath.c_str());
    return ToolStatus::Failure(why);
  };
  if (!WriteAll(fd, text)) return fail("cannot write");
  if (::fchmod(fd, NewFileMode()) != 0) return fail("cannot set permissions");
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

}  // namespace tools
