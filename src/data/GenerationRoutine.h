#pragma once
// The timed loop shared by every owner of a level generator (the level tool and the game
// controller): one seed per frame until the last phase ends, with the owner's progress counter
// kept current, so both owners take their seeds on the same frames.

#include <cstdint>
#include <functional>

#include "platform/core/Task.h"
#include "data/LevelGenerator.h"

namespace data {

// Waits a frame before each seed, takes it, and refreshes currentWordInBase around every step;
// afterSeed (may be empty) runs once after each seed. Ends in the frame of the last seed.
engine::Task TakeOneSeedPerFrame(LevelGenerator& generator, std::int32_t& currentWordInBase,
                                 std::function<void()> afterSeed = {});

}  // namespace data
