/*
 * Forwards each reading to the clock of the current world, looked up afresh on every call, so a
 * call made while no world exists aborts the program.
 */
#include "platform/core/Time.h"

#include "platform/core/World.h"

namespace engine {

double Time::SinceStart() { return World::Current().GetClock().Time(); }
double Time::RealtimeSinceStartup() { return World::Current().GetClock().RealtimeSinceStartup(); }
float Time::UnscaledDeltaTime() { return World::Current().GetClock().UnscaledDeltaTime(); }
float Time::DeltaTime() { return World::Current().GetClock().DeltaTime(); }
std::int64_t Time::FrameCount() { return World::Current().GetClock().FrameCount(); }

}  // namespace engine
