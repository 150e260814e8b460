#pragma once
// Asks the kernel to back a large buffer with huge pages. Filling tens of megabytes of fresh
// memory otherwise takes one page fault every 4 KiB, which costs more than the copying itself on
// a virtual machine; with huge pages it is one fault every 2 MiB. Only advice: where the kernel
// does not follow it, nothing changes.

#include <cstddef>

namespace tools {

// Advises huge pages for the whole pages inside [data, data + size); call before first touching
// them. Buffers under a few megabytes are left alone.
void AdviseHugePages(void* data, std::size_t size);

}  // namespace tools
