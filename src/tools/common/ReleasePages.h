#pragma once
// Gives the memory of a buffer's already-read part back to the system while the rest is still
// being read: a dictionary text of 90 MB need not be held whole until its last entry is parsed.

#include <cstddef>

namespace tools {

// Drops the whole pages inside [data, data + size), which read as zeros from then on: only for a
// buffer whose content there is never read again. Buffers under a few megabytes are left alone.
void ReleasePages(void* data, std::size_t size);

}  // namespace tools
