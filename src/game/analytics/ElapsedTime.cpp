/*
 * Copies the word circle's three time marks and turns a mark into elapsed seconds on the current
 * world's clock.
 */
#include "game/analytics/ElapsedTime.h"

#include "game/play/WordCirlceController.h"
#include "platform/core/World.h"

namespace analytics {

TimeReferences TimeReferences::Of(const WordCirlceController* circle) {
  if (circle == nullptr) return {};
  return {circle->PreviuosWordMatchedTime(), circle->PreviousLevelCompleteTime(), circle->PreviuosLocationComplete()};
}

float TimeSinceStart() { return static_cast<float>(engine::World::Current().GetClock().Time()); }

float ElapsedSince(float reference) {
  // A mark of 40 read at time 55 gives 15; a mark of 0 has nothing to subtract from.
  if (reference > 0.0f) return TimeSinceStart() - reference;
  return static_cast<float>(engine::World::Current().GetClock().RealtimeSinceStartup());
}

}  // namespace analytics
