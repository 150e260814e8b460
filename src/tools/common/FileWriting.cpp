/*
 * Prepares output under a temporary name beside its target, so that a rename can put the complete
 * text in place. The text is written and the mode set before the descriptor is handed out. On
 * success the caller owns the open descriptor and the file; on failure both are closed and removed
 * here.
 */
#include "tools/common/FileWriting.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tools::detail {

std::string ErrnoText() { return std::strerror(errno); }

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take only part: 10 bytes of 30 leave 20 for the next turn.
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool WriteAll(int fd, const TextPieces& text) {
  return text([fd](std::string_view piece) { return WriteAll(fd, piece); });
}

namespace {
bool replaceReadOnly = false;
}  // namespace

void SetReplaceReadOnlyOutputs(bool replace) { replaceReadOnly = replace; }

tools::ToolStatus RefuseReadOnly(const std::string& path, mode_t mode) {
  // One write bit for anyone is enough: 0644 passes, 0444 is refused.
  if (replaceReadOnly || (mode & 0222) != 0) return ToolStatus::Ok();
  return ToolStatus::Failure(path + ": is read-only; --force replaces it");
}

mode_t NewFileMode() {
  // The umask can be read only by setting it, so the next call puts it back; 022 gives 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

tools::ToolStatus FillTemporaryNextTo(const std::string& path, std::string_view text, mode_t mode, FilledTemporary& out) {
  return FillTemporaryNextTo(path, [text](const auto& write) { return write(text); }, mode, out);
}

tools::ToolStatus FillTemporaryNextTo(const std::string& path, const TextPieces& text, mode_t mode,
                                      FilledTemporary& out) {
  std::string pattern = path + ".tmp.XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return ToolStatus::Failure(path + ": cannot create a temporary file next to it: " + ErrnoText());
  const std::string tempPath(name.data());
  auto fail = [&](const std::string& what) {
    // Built before the clean-up, since close and unlink may change errno.
    const std::string why = path + ": " + what + ": " + ErrnoText();
    ::close(fd);
    ::unlink(tempPath.c_str());
    return ToolStatus::Failure(why);
  };
  if (!WriteAll(fd, text)) return fail("cannot write");
  // mkstemp creates the file as 0600, and fchmod applies the mode without the umask.
  if (::fchmod(fd, mode) != 0) return fail("cannot set permissions");
  out = FilledTemporary{fd, tempPath};
  return ToolStatus::Ok();
}

}  // namespace tools::detail
