#pragma once
// Splits the numbers 0..count into a few contiguous ranges and runs work on each, on its own
// thread, the calling thread taking the first. For content tools whose steps are independent
// per entry or per line; a small count runs on the calling thread alone.

#include <cstddef>
#include <functional>

namespace tools {

// How many ranges ParallelRanges would make for count items (at least 1).
std::size_t ParallelRangeCount(std::size_t count, std::size_t minimumPerRange);

// Calls work(range, first, last) for each range, range numbered 0.. in order, and returns once
// all are done. work must not touch what another range touches.
void ParallelRanges(std::size_t count, std::size_t minimumPerRange,
                    const std::function<void(std::size_t range, std::size_t first, std::size_t last)>& work);

}  // namespace tools
