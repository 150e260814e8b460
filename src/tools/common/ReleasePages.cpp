#include "tools/common/ReleasePages.h"

#include <sys/mman.h>

#include <cstdint>

namespace tools {
namespace {

constexpr std::uintptr_t kPage = 4096;
// Smaller buffers give back too little to be worth a system call.
constexpr std::size_t kSmallest = std::size_t{4} << 20;

}  // namespace

void ReleasePages(void* data, std::size_t size) {
  if (size < kSmallest) return;
  const auto begin = (reinterpret_cast<std::uintptr_t>(data) + kPage - 1) & ~(kPage - 1);
  const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(kPage - 1);
  if (end <= begin) return;
  // Private anonymous memory: the pages come back zeroed should they ever be touched again.
  (void)::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

}  // namespace tools
