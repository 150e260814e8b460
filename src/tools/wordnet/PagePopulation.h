#pragma once
// Faults in the pages of a buffer ahead of filling it. On a virtual machine the first touch of a
// fresh page costs more than writing it; faulting a large buffer in from several threads, each
// its own share, spreads that cost instead of leaving it all to the one thread that fills it.

#include <cstddef>

namespace tools::wordnet {

// Makes the pages of [data, data + size) present and writable without changing their bytes.
// Only a hint: where the kernel cannot do it, the pages fault in when first written, as always.
void PopulatePages(void* data, std::size_t size);

}  // namespace tools::wordnet
