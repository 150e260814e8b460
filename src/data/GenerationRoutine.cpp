/*
 * Drives a generator one seed per frame; both reference arguments must outlive the task.
 */
#include "data/GenerationRoutine.h"

#include "platform/core/Routine.h"

namespace data {

engine::Task TakeOneSeedPerFrame(LevelGenerator& generator, std::int32_t& currentWordInBase,
                                 std::function<void()> afterSeed) {
  while (generator.HasNextSeed()) {
    // HasNextSeed may just have entered a new phase and reset the count, so it is published before
    // the wait.
    currentWordInBase = generator.CurrentWordInBase();
    co_await engine::NextFrame{};
    generator.TakeSeed();
    currentWordInBase = generator.CurrentWordInBase();
    if (afterSeed) afterSeed();
  }
  currentWordInBase = generator.CurrentWordInBase();
}

}  // namespace data
