/*
 * Joins two mechanisms: a flock on the lock file keeps other processes out, and a process-wide
 * registry lets stores within this process share one lock. Take hands out the shared owner, and
 * when its last holder lets go, the destructor closes the descriptor, which drops the lock. One
 * mutex guards the registry in all three.
 */
#include "platform/store/StoreOwnership.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

namespace engine::detail {
namespace {

struct Registry {
  std::mutex mutex;
  // Weak pointers, so that the registry itself never keeps a lock held.
  std::map<std::string, std::weak_ptr<StoreOwnership>> held;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

std::string LockFileOf(const std::filesystem::path& path) {
  std::error_code error;
  // Made absolute and normalized so that spellings such as a/../b and b give one key; symbolic
  // links are not resolved.
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return (error ? path : absolute).lexically_normal().string() + ".lock";
}

}  // namespace

std::shared_ptr<StoreOwnership> StoreOwnership::Take(const std::filesystem::path& path, std::string& problem) {
  const std::string key = LockFileOf(path);
  Registry& registry = TheRegistry();
  std::lock_guard guard(registry.mutex);
  // Sharing is required here: flock treats a second open of the file as a rival, even within one
  // process.
  if (auto existing = registry.held[key].lock()) return existing;
  const int fd = ::open(key.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) {
    problem = std::string("cannot make its lock file: ") + std::strerror(errno);
    return nullptr;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // errno is read before close, which may change it.
    const bool held = errno == EWOULDBLOCK;
    problem = held ? "another running process (a copy of the game, a tool) owns it"
                   : std::string("cannot lock it: ") + std::strerror(errno);
    ::close(fd);
    return nullptr;
  }
  std::shared_ptr<StoreOwnership> owned(new StoreOwnership(key, fd));
  registry.held[key] = owned;
  return owned;
}

bool StoreOwnership::OwnedElsewhere(const std::filesystem::path& path) {
  const std::string key = LockFileOf(path);
  Registry& registry = TheRegistry();
  std::lock_guard guard(registry.mutex);
  // This process's own lock would refuse the probe below just as another's would, so it is ruled
  // out first.
  if (!registry.held[key].expired()) return false;
  const int fd = ::open(key.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // A shared lock is enough to collide with an owner's exclusive one; if granted, it goes with the
  // close below.
  const bool elsewhere = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return elsewhere;
}

bool StoreOwnership::LockFileExists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(LockFileOf(path), error);
}

StoreOwnership::~StoreOwnership() {
  Registry& registry = TheRegistry();
  std::lock_guard guard(registry.mutex);
  ::close(fd_);  // releases the lock
  if (auto found = registry.held.find(key_); found != registry.held.end() && found->second.expired()) {
    registry.held.erase(found);
  }
}

}  // namespace engine::detail
