/*
 * Creates folders and files with owner-only modes and strips group and other bits from files that
 * are already there. The two creating functions return nullopt on success and a text built from
 * errno on failure, while KeepToOwner reports nothing. Something already present at the path
 * counts as success.
 */
#include "platform/store/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace engine::detail {
namespace {

constexpr mode_t kFolderMode = S_IRWXU;
constexpr mode_t kFileMode = S_IRUSR | S_IWUSR;

void TakeOthersBits(const std::string& name) {
  struct stat info {};
  if (::stat(name.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
  // The mask only removes bits, so 0644 becomes 0600 and 0440 becomes 0400.
  if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) ::chmod(name.c_str(), info.st_mode & S_IRWXU);
}

}  // namespace

std::optional<std::string> PrivateFiles::CreateParentFolders(const std::filesystem::path& path) {
  if (!path.has_parent_path()) return std::nullopt;
  std::vector<std::filesystem::path> missing;
  // Walks outwards from the innermost parent until something exists. For a/b/c/f with only a
  // present, this collects a/b/c and then a/b.
  for (std::filesystem::path folder = path.parent_path(); !folder.empty(); folder = folder.parent_path()) {
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(folder, error))) break;
    missing.push_back(folder);
    // A root folder is its own parent, so the empty test alone would never end the loop there.
    if (folder == folder.parent_path()) break;
  }
  // Goes outermost first, because mkdir needs the parent in place. EEXIST is accepted since
  // another process may make the folder after the check above.
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (::mkdir(it->c_str(), kFolderMode) != 0 && errno != EEXIST) {
      return "cannot create its folder " + it->string() + ": " + std::strerror(errno);
    }
    // mkdir's mode passes through the umask; the folder must end up usable by its owner.
    ::chmod(it->c_str(), kFolderMode);
  }
  return std::nullopt;
}

std::optional<std::string> PrivateFiles::CreateFileIfMissing(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
  if (fd < 0) {
    // Something is there already (the store, or a file the caller will be told about).
    if (errno == EEXIST) return std::nullopt;
    return std::string("cannot create: ") + std::strerror(errno);
  }
  ::fchmod(fd, kFileMode);
  ::close(fd);
  return std::nullopt;
}

void PrivateFiles::KeepToOwner(const std::filesystem::path& path) {
  const std::string name = path.string();
  TakeOthersBits(name);
  TakeOthersBits(name + "-wal");
  TakeOthersBits(name + "-shm");
}

}  // namespace engine::detail
