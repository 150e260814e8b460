/*
 * Keeps one process-wide flag, off at first, which MotionDuration reads when called: while on, 0.5
 * becomes 0.1 and 0.05 stays.
 */
#include "platform/tween/ReducedMotion.h"

#include <algorithm>

namespace engine::tween {
namespace {

bool reduced = false;

}  // namespace

void SetReducedMotion(bool on) { reduced = on; }

bool ReducedMotion() { return reduced; }

float MotionDuration(float duration) { return reduced ? std::min(duration, kReducedMotionSeconds) : duration; }

}  // namespace engine::tween
