/*
 * Falls back to 60 for a rate of zero or less, since Time divides by it.
 */
#include "platform/core/SimulatedClock.h"

namespace engine {

SimulatedClock::SimulatedClock(int framesPerSecond) : framesPerSecond_(framesPerSecond > 0 ? framesPerSecond : 60) {}

}  // namespace engine
