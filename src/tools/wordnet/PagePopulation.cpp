#include "tools/wordnet/PagePopulation.h"

#include <sys/mman.h>

#include <cstdint>

namespace tools::wordnet {

void PopulatePages(void* data, std::size_t size) {
#ifdef MADV_POPULATE_WRITE
  if (data == nullptr || size == 0) return;
  constexpr std::uintptr_t kPage = 4096;
  // The first and last pages hold bytes of the buffer, so they are mapped; widening to them
  // keeps the advice page-aligned without leaving the buffer's mapping.
  const auto begin = reinterpret_cast<std::uintptr_t>(data) & ~(kPage - 1);
  const auto end = (reinterpret_cast<std::uintptr_t>(data) + size + kPage - 1) & ~(kPage - 1);
  (void)::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
  (void)data;
  (void)size;
#endif
}

}  // namespace tools::wordnet
