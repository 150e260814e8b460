/*
 * Steps the world in a plain loop that asks done before it looks at the limit, so a run that
 * finishes on its last allowed frame still succeeds.
 */
#include "tools/common/SimulatedRun.h"

namespace tools {

bool RunWorldUntil(engine::World& world, const std::function<bool()>& done, const std::function<void()>& afterFrame,
                   SimulatedRunLimits limits) {
  for (std::int64_t frame = 0; !done(); ++frame) {
    if (limits.maxFrames >= 0 && frame >= limits.maxFrames) return false;
    world.Step();
    if (afterFrame) afterFrame();
  }
  return true;
}

}  // namespace tools
