#pragma once
// Advice to the kernel on large buffers a tool fills and reads once.
//
// Huge pages: filling tens of megabytes of fresh memory otherwise takes one page fault every
// 4 KiB, which costs more than the copying itself on a virtual machine; with huge pages it is
// one fault every 2 MiB. Only advice: where the kernel does not follow it, nothing changes.
//
// Releasing: a buffer's already-read part goes back to the system while the rest is still being
// read, so a dictionary text of 90 MB need not be held whole until its last entry is parsed.

#include <cstddef>

namespace tools {

// Advises huge pages for the whole pages inside [data, data + size); call before first touching
// them. Buffers under a few megabytes are left alone.
void AdviseHugePages(void* data, std::size_t size);

// Makes the whole pages inside [data, data + size) present, zeroed, on several threads side by
// side, so that filling a fresh buffer takes none of its page faults one by one.
void PopulatePages(void* data, std::size_t size);
// Drops the whole pages inside [data, data + size), which read as zeros from then on: only for a
// buffer whose content there is never read again. Buffers under a few megabytes are left alone.
void ReleasePages(void* data, std::size_t size);

}  // namespace tools
