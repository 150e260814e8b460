#pragma once
// Runs a tool's world on the simulated clock as fast as the machine allows: frame after frame
// with no waiting, until the tool says it is done. Components and routines see exactly the
// frames they would see in the game, so a tool behaves as it does under the toolkit.

#include <cstdint>
#include <functional>

#include "platform/core/World.h"

namespace tools {

struct SimulatedRunLimits {
  std::int64_t maxFrames = -1;  // -1: no limit
};

// Steps world until done() holds (checked before each frame) and calls afterFrame after each
// frame; false when maxFrames frames ran without done() holding.
bool RunWorldUntil(engine::World& world, const std::function<bool()>& done,
                   const std::function<void()>& afterFrame = {}, SimulatedRunLimits limits = {});

}  // namespace tools
