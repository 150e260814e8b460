#pragma once
// Under a file-size limit (ulimit -f) the kernel kills a process whose write goes past it. A
// program that keeps a store ignores the signal instead, so the write fails like one on a full
// disk and is handled (kept and retried) as such.

namespace engine {

// Ignores SIGXFSZ for the whole process.
void IgnoreFileSizeLimitSignal();

}  // namespace engine
