/*
 * Sizes the split by item count and usable cores, then starts a thread for each later share, works
 * the first itself and joins the rest.
 */
#include "tools/common/ParallelRanges.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "platform/base/UsableCores.h"

namespace tools {
namespace {

// More threads than this gain little on memory-bound text work and crowd a shared machine.
constexpr std::size_t kMostThreads = 8;

}  // namespace

std::size_t ParallelRangeCount(std::size_t count, std::size_t minimumPerRange) {
  const std::size_t cores = engine::UsableCores();
  // Rounds down: 25 items at 10 per range make 2 ranges, and too few make 0, which the clamp lifts
  // to 1.
  const std::size_t byWork = count / std::max<std::size_t>(1, minimumPerRange);
  return std::clamp<std::size_t>(std::min(byWork, cores), 1, kMostThreads);
}

void ParallelRanges(std::size_t count, std::size_t minimumPerRange,
                    const std::function<void(std::size_t range, std::size_t first, std::size_t last)>& work) {
  const std::size_t ranges = ParallelRangeCount(count, minimumPerRange);
  const std::size_t share = (count + ranges - 1) / std::max<std::size_t>(1, ranges);
  if (ranges <= 1) {
    work(0, 0, count);
    return;
  }
  std::vector<std::thread> workers;
  for (std::size_t range = 1; range < ranges; ++range) {
    // The rounded-up share can run out early: 9 items in 8 ranges go 2 at a time, so ranges 5 to 7
    // get an empty 9..9.
    const std::size_t first = std::min(count, range * share);
    workers.emplace_back(work, range, first, std::min(count, first + share));
  }
  work(0, 0, std::min(count, share));
  for (std::thread& worker : workers) worker.join();
}

}  // namespace tools
