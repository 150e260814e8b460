#include "tools/common/HugePages.h"

#include <sys/mman.h>

#include <cstdint>

#include "tools/common/ParallelRanges.h"

namespace tools {
namespace {

constexpr std::uintptr_t kPage = 4096;
// Smaller buffers gain too little to be worth a system call.
constexpr std::size_t kSmallest = std::size_t{4} << 20;
// Pages made present by one thread at the least.
constexpr std::size_t kPopulatePerThread = std::size_t{8} << 20;

// Gives the whole pages inside [data, data + size) the advice. Best effort: an older kernel,
// or one with huge pages off, refuses it harmlessly.
void AdviseWholePages(void* data, std::size_t size, int advice) {
  if (size < kSmallest) return;
  const auto begin = (reinterpret_cast<std::uintptr_t>(data) + kPage - 1) & ~(kPage - 1);
  const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(kPage - 1);
  if (end <= begin) return;
  (void)::madvise(reinterpret_cast<void*>(begin), end - begin, advice);
}

}  // namespace

void AdviseHugePages(void* data, std::size_t size) { AdviseWholePages(data, size, MADV_HUGEPAGE); }

void PopulatePages(void* data, std::size_t size) {
  ParallelRanges(size, kPopulatePerThread, [data](std::size_t, std::size_t first, std::size_t last) {
    AdviseWholePages(static_cast<char*>(data) + first, last - first, MADV_POPULATE_WRITE);
  });
}

// Private anonymous memory: the pages come back zeroed should they ever be touched again.
void ReleasePages(void* data, std::size_t size) { AdviseWholePages(data, size, MADV_DONTNEED); }

}  // namespace tools
