#pragma once
// Opening a tool's input without hanging on it: a FIFO with no writer would block open() and
// read() for ever. The file is opened without blocking, and a FIFO is given a while for its
// writer to send something (or end) before it is refused with the reason.

#include <string>

namespace tools {

// How long a FIFO's writer may keep a tool waiting for its first bytes.
inline constexpr int kInputWriterWaitMs = 10'000;

// A blocking descriptor of path ready to read, or -1 with error set to the reason.
int OpenInput(const std::string& path, std::string& error, int writerWaitMs = kInputWriterWaitMs);

}  // namespace tools
